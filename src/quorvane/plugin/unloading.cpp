// The DLL has a C++ run time of its own, which takes a reserve for exceptions from the host's heap
// at every load, and would never give it back.

namespace __gnu_cxx {
void __freeres() noexcept; // Declared in no header.
} // namespace __gnu_cxx

namespace {

[[gnu::destructor]] void releaseRunTime() {
    __gnu_cxx::__freeres();
}

} // namespace

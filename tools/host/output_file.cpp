/*
 * Writes to a ".partial" neighbour of the target and renames it into place on `commit`, so an
 * existing file stays untouched until then.
 */
#include "host/output_file.h"

namespace host {

namespace fs = std::filesystem;

OutputFile::OutputFile(fs::path file) : path{std::move(file)}, partialPath{path} {
    check(!fs::exists(path) || fs::is_regular_file(path));
    do
        partialPath += ".partial";
    while (fs::exists(partialPath));
    stream.open(partialPath, std::ios::binary);
    check(stream.good());
}

OutputFile::~OutputFile() {
    // Windows does not delete a file that is still open. After a successful commit there is
    // nothing left to remove.
    stream.close();
    std::error_code ignored;
    fs::remove(partialPath, ignored);
}

void OutputFile::write(std::span<const std::byte> bytes) {
    stream.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    check(stream.good());
}

void OutputFile::commit() {
    // Closing flushes the last bytes, so a full disk shows up here, before the rename.
    stream.close();
    check(stream.good());
    std::error_code error;
    fs::rename(partialPath, path, error);
    check(!error);
}

void OutputFile::check(bool succeeded) const {
    if (!succeeded)
        throw Failure{path, "cannot be written"};
}

} // namespace host

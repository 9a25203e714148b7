/// What the plug-in may ask of its host, whichever adapter stands between them. Editor's thread.
#pragma once

#include <cstdint>

namespace zandrel {

/// The host application.
enum class DawKind : std::int32_t {
    aaxHost = 2,
    /// Under `WrapperFormat::pluginSized` it leaves its own windows around the editor to be resized too.
    fixedFrameHost = 3,
    flStudio = 7,
};

/// The plug-in format.
enum class WrapperFormat : std::int32_t {
    /// The plug-in resizes its window and tells nobody.
    pluginSized = 0,
    /// The host resizes the window once it has accepted a size, and wants chunks of at most 512 frames.
    hostSized = 1,
    aax = 2,
    flp = 5,
};

/// Where a parameter reports the user's edits.
class IEditReceiver {
public:
    virtual ~IEditReceiver() = default;

    virtual void beginParameterGesture(int index) = 0;
    virtual void reportParameterChange(int index, float normalized) = 0;
    virtual void endParameterGesture(int index) = 0;
};

/// What the editor may ask of the plug-in.
class IClient {
public:
    virtual ~IClient() = default;

    /// Asks the host to give the editor this size; false when it will not.
    virtual bool proposeEditorSize(int width, int height) = 0;
    /// Tells the host that the editor has changed size by itself; false when the host cannot follow.
    virtual bool reportEditorResized() = 0;
    virtual DawKind dawKind() const = 0;
    virtual WrapperFormat wrapperFormat() const = 0;
};

/// What an adapter offers the client: both of the above, carried through to the host.
class IHostCommand : public IEditReceiver, public IClient {};

} // namespace zandrel

/*
 * Puts the plug-in's editor in a fixed-style window and runs the message loop while a feed drives
 * the plug-in. EditorFrame owns the outer window and adjusts it whenever the plug-in reports a new
 * editor size. A timer keeps the loop turning even without user input, so the feed is checked
 * regularly. The loop ends when the window is closed or, if a picture was asked for, once it has
 * been saved.
 */
#include "host/editor_window.h"

#include "host/live_feed.h"
#include "host/screenshot.h"

#include <cmath>
#include <windows.h>

namespace host {
namespace {

// Without a sizing border or a maximise box the user cannot resize the frame, so its size can
// follow the editor.
constexpr DWORD frameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
constexpr UINT pollMs = 10;
/// Long enough for the panels to fill; in the demo loop it falls just after a snare.
constexpr double screenshotSeconds = 2.62;

LRESULT CALLBACK frameProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CLOSE)
        return DefWindowProcW(window, message, wParam, lParam);
    // Closing just ends the message loop. The default handling would destroy the window here,
    // before the destructor has closed the editor inside it.
    PostQuitMessage(0);
    return 0;
}

/// A top-level window with the plug-in's editor in it, whose size it follows.
class EditorFrame {
public:
    EditorFrame(HostedPlugin& shown, double scale) : plugin{shown} {
        const WNDCLASSW frameClass{.lpfnWndProc = frameProcedure,
                                   .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                   .lpszClassName = L"StandInHost"};
        RegisterClassW(&frameClass);
        frame = CreateWindowW(frameClass.lpszClassName, L"Quorvane", frameStyle, 0, 0, 0, 0, nullptr, nullptr,
                              nullptr, nullptr);
        // A failed frame also leaves the editor null, so one check covers both failures.
        editor = frame == nullptr ? nullptr : static_cast<HWND>(plugin.openEditor(frame));
        if (editor == nullptr)
            throw Failure{"the editor's window cannot be opened"};

        const RECT area = editorArea();
        // The editor's opening size is taken as scale 1: 800 by 600 at a scale of 1.5 becomes 1200
        // by 900.
        MoveWindow(editor, 0, 0, std::lround(area.right * scale), std::lround(area.bottom * scale), TRUE);
        // The handler is not installed yet, so the frame has to be fitted by hand this first time.
        followEditor();
        plugin.onEditorResized = [this] { followEditor(); };
        ShowWindow(frame, SW_SHOW);
    }

    ~EditorFrame() {
        // The handler holds this object's address, so it is removed before closing the editor can
        // report another size. The editor goes before the frame that contains it.
        plugin.onEditorResized = nullptr;
        plugin.closeEditor();
        DestroyWindow(frame);
    }

    EditorFrame(const EditorFrame&) = delete;
    EditorFrame& operator=(const EditorFrame&) = delete;

    HWND editorWindow() const { return editor; }

private:
    RECT editorArea() const {
        RECT area{};
        GetClientRect(editor, &area);
        return area;
    }

    void followEditor() const {
        RECT area = editorArea();
        // Enlarges the client area by the borders and the caption, so the editor fills the inside
        // exactly.
        AdjustWindowRect(&area, frameStyle, FALSE);
        SetWindowPos(frame, nullptr, 0, 0, area.right - area.left, area.bottom - area.top,
                     SWP_NOMOVE | SWP_NOZORDER);
    }

    HostedPlugin& plugin;
    HWND frame = nullptr;
    HWND editor = nullptr;
};

} // namespace

void showEditor(HostedPlugin& plugin, const EditorJob& job) {
    // Locals are destroyed in reverse order, so the editor closes while the feed still exists.
    const LiveFeed feed{plugin, job.input, job.bpm};
    const EditorFrame frame{plugin, job.scale};
    // With no window and no callback, the timer posts its messages to this thread's queue, where
    // they wake GetMessageW.
    SetTimer(nullptr, 0, pollMs, nullptr);
    // GetMessageW returns 0 for the quit message and -1 for an error; both end the loop.
    for (MSG message; GetMessageW(&message, nullptr, 0, 0) > 0;) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
        feed.check();
        if (!job.screenshot.empty() && feed.secondsPlayed() >= screenshotSeconds) {
            // Forces any pending repaint to happen now, so the picture shows the current state.
            UpdateWindow(frame.editorWindow());
            saveScreenshot(frame.editorWindow(), job.screenshot);
            return;
        }
    }
}

} // namespace host

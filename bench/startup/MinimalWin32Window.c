/* The yardstick for the Windows program's start-up: the least a Win32 program
   does to show a window with one button (scripts/bench-startup-windows.sh). */
#include <windows.h>

static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    /* Closing the window destroys it but does not end the thread's message loop. PostQuitMessage
       makes GetMessageW return 0; without it the process would live on with no window. */
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, LPSTR commandLine, int show)
{
    (void)previous;
    (void)commandLine;
    WNDCLASSW windowClass = {0};
    windowClass.lpfnWndProc = Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(NULL, (LPCWSTR)IDC_ARROW);
    /* The class takes a system colour as its index plus one, because index 0 would otherwise look
       like no brush. */
    windowClass.hbrBackground = (HBRUSH)(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"MinimalWindow";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowW(L"MinimalWindow", L"Minimal", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 470,
                                290, NULL, NULL, instance, NULL);
    CreateWindowW(L"BUTTON", L"OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 16, 16, 75, 25, window, NULL, instance,
                  NULL);
    ShowWindow(window, show);
    /* Sends the pending WM_PAINT straight to Procedure, so the window paints before the loop
       starts. */
    UpdateWindow(window);
    MSG message;
    /* GetMessageW gives -1 on an error, which a plain test for non-zero would take for a message. */
    while (GetMessageW(&message, NULL, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}

/* Runs a command and prints the milliseconds from its start until a window
 * with the given title is mapped on the X display, then ends the command.
 * The start-up benchmark under Wine times its programs so: the window is
 * seen the moment the X server maps it, where polling for it would both
 * round the time to its period and take the CPU the program runs on.
 *
 *   wait-for-window TITLE TIMEOUT-SECONDS COMMAND [ARGUMENT...]
 *
 * Top-level windows are taken to be children of the root window, as they
 * are on a display without a window manager. Exit status 0 once the window
 * is seen, 1 when the command ends first or the time runs out, 2 on misuse.
 */
#define _POSIX_C_SOURCE 200809L
#include <xcb/xcb.h>

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (double)t.tv_sec * 1000.0 + (double)t.tv_nsec / 1e6;
}

static xcb_atom_t intern(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, (uint16_t)strlen(name), name), NULL);
    const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
    free(reply);
    return atom;
}

/* True when the window's property (a name) is the title. */
static int property_is(xcb_connection_t *c, xcb_window_t window, xcb_atom_t property, const char *title)
{
    if (property == XCB_ATOM_NONE)
        return 0;
    xcb_get_property_reply_t *reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), NULL);
    int same = 0;
    if (reply && reply->format == 8) {
        const int length = xcb_get_property_value_length(reply);
        same = length == (int)strlen(title) && memcmp(xcb_get_property_value(reply), title, (size_t)length) == 0;
    }
    free(reply);
    return same;
}

int main(int argc, char **argv)
{
    if (argc < 4) {
        fprintf(stderr, "usage: %s TITLE TIMEOUT-SECONDS COMMAND [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    const char *title = argv[1];
    const double timeout_ms = atof(argv[2]) * 1000.0;
    xcb_connection_t *c = xcb_connect(NULL, NULL);
    if (xcb_connection_has_error(c)) {
        fprintf(stderr, "wait-for-window: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const uint32_t substructure = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_generic_error_t *error =
        xcb_request_check(c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &substructure));
    if (error) {
        free(error);
        fprintf(stderr, "wait-for-window: cannot watch the root window\n");
        return 2;
    }
    const xcb_atom_t net_name = intern(c, "_NET_WM_NAME");

    const double started = now_ms();
    const pid_t child = fork();
    if (child < 0)
        return 2;
    if (child == 0) {
        close(xcb_get_file_descriptor(c));
        execvp(argv[3], argv + 3);
        _exit(127);
    }

    int seen = 0;
    struct pollfd watch = {.fd = xcb_get_file_descriptor(c), .events = POLLIN};
    while (!seen) {
        const double left = started + timeout_ms - now_ms();
        int status;
        if (left <= 0 || waitpid(child, &status, WNOHANG) == child)
            break;
        xcb_generic_event_t *event = xcb_poll_for_event(c);
        if (!event) {
            if (xcb_connection_has_error(c))
                break;
            if (poll(&watch, 1, left < 50 ? (int)left + 1 : 50) < 0 && errno != EINTR)
                break;
            continue;
        }
        const uint8_t type = event->response_type & 0x7F;
        xcb_window_t window = XCB_WINDOW_NONE;
        if (type == XCB_MAP_NOTIFY) {
            window = ((xcb_map_notify_event_t *)event)->window;
            /* A name given after the window is mapped is seen as it comes. */
            const uint32_t changes = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(c, window, XCB_CW_EVENT_MASK, &changes);
        } else if (type == XCB_PROPERTY_NOTIFY) {
            window = ((xcb_property_notify_event_t *)event)->window;
        }
        free(event);
        if (window != XCB_WINDOW_NONE)
            seen = property_is(c, window, net_name, title) || property_is(c, window, XCB_ATOM_WM_NAME, title);
    }
    const double elapsed = now_ms() - started;
    kill(child, SIGTERM);
    waitpid(child, NULL, 0);
    xcb_disconnect(c);
    if (!seen) {
        fprintf(stderr, "wait-for-window: no window \"%s\" was mapped\n", title);
        return 1;
    }
    printf("%.1f\n", elapsed);
    return 0;
}

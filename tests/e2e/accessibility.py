#!/usr/bin/python3
"""Reads the running calculator the way a screen reader does, through the
accessibility bus (AT-SPI), while keys are typed into it as a person would:
every field must be named by its caption, no text may be nameless, a field
the focus selects must report its whole text as selected and as one run of
attributes (a screen reader speaks the line from those), the right-angle
notice must be announced when it appears, and the About window must read as
texts and two links.

    accessibility.py PID

DISPLAY and the session bus must be those the program runs on; the program
is found on the bus by its process id."""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 15
FIELDS = ["Side A", "Side B", "Side C", "Angle a", "Angle b", "Angle c", "Area", "Height:"]
READ_ONLY_FIELDS = {"Area", "Height:"}
NOTICE = "This is a right triangle."
# Roles that carry text a screen reader reads out.
TEXT_ROLES = {"text", "label", "static", "notification", "link", "entry", "paragraph"}


class Failure(Exception):
    pass


def step(text):
    print("-- " + text, flush=True)


def keys(*names):
    subprocess.run(["xdotool", "key", "--clearmodifiers", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--clearmodifiers", "--delay", "15", "--", text], check=True)


def pump(seconds):
    """Lets AT-SPI events arrive for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def poll(find, what):
    deadline = time.monotonic() + WAIT_SECONDS
    while True:
        found = find()
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure(what)
        pump(0.1)


def fresh(obj):
    obj.clear_cache()
    return obj


def descendants(obj):
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def showing(obj):
    return fresh(obj).getState().contains(pyatspi.STATE_SHOWING)


def describe(obj):
    return "%s %r" % (obj.getRoleName(), obj.name)


def dump(obj, depth=0):
    lines = ["  " * depth + describe(obj)]
    for i in range(obj.childCount):
        child = obj.getChildAtIndex(i)
        if child is not None:
            lines += dump(child, depth + 1)
    return lines


def the_application(pid):
    def find():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                return app
        return None
    return poll(find, "the program (pid %d) never appeared on the accessibility bus" % pid)


def window(app, name, besides=None):
    def find():
        for i in range(fresh(app).childCount):
            child = app.getChildAtIndex(i)
            if child is not None and child != besides and child.name == name and showing(child):
                return child
        return None
    return poll(find, "no window named %r appeared on the accessibility bus" % name)


def window_gone(app, name, besides=None):
    def gone():
        return not any(child is not None and child != besides and child.name == name and showing(child)
                       for child in (fresh(app).getChildAtIndex(i) for i in range(app.childCount)))
    poll(gone, "the window named %r did not go away" % name)


def related(obj, relation):
    return [rel.getTarget(i) for rel in obj.getRelationSet() if rel.getRelationType() == relation
            for i in range(rel.getNTargets())]


def no_nameless_text(win):
    nameless = [describe(obj) for obj in descendants(win)
                if obj.getRoleName() in TEXT_ROLES and not obj.name]
    if nameless:
        raise Failure("nameless text in %r: %s" % (win.name, ", ".join(nameless)))


def main_window_fields(main):
    step("every field carries its caption, and its caption says so")
    fields = [obj for obj in descendants(main) if obj.getRoleName() == "text"]
    names = [field.name for field in fields]
    if names != FIELDS:
        raise Failure("the fields are named %s, expected %s" % (names, FIELDS))
    for field in fields:
        read_only = field.getState().contains(pyatspi.STATE_READ_ONLY)
        if read_only != (field.name in READ_ONLY_FIELDS):
            raise Failure("field %r is%s read-only" % (field.name, "" if read_only else " not"))
        captions = [obj for obj in descendants(main)
                    if obj.getRoleName() == "label" and field in related(obj, pyatspi.RELATION_LABEL_FOR)]
        if [caption.name for caption in captions] != [field.name]:
            raise Failure("field %r is labelled by %s" % (field.name, [describe(c) for c in captions]))
    print("   " + ", ".join(names))


def labels_named(main, name):
    return [obj for obj in descendants(main) if obj.getRoleName() == "label" and obj.name == name]


def guidance(main, text):
    def find():
        return bool(labels_named(fresh(main), text))
    poll(find, "no guidance label reads %r" % text)


def the_notice(main):
    notices = [obj for obj in descendants(main) if obj.name == NOTICE]
    if len(notices) != 1 or notices[0].getRoleName() != "notification":
        raise Failure("the right-angle notice is %s, expected one notification" % [describe(n) for n in notices])
    return notices[0]


def raised(kind, action, matches, what):
    """Does action and waits for an event of this kind whose source matches;
    returns that source."""
    sources = []

    def listener(event):
        if event.detail1 or kind.startswith("object:property-change"):
            sources.append(event.source)

    pyatspi.Registry.registerEventListener(listener, kind)
    try:
        pump(2.0)  # the program learns that someone listens
        action()
        return poll(lambda: next((source for source in sources if matches(fresh(source))), None), what)
    finally:
        pyatspi.Registry.deregisterEventListener(listener, kind)


def right_triangle(main):
    notice = the_notice(main)
    if showing(notice):
        raise Failure("the right-angle notice shows before any calculation")

    step("sides 3, 4, 5: the notice appears, with the event a screen reader announces")

    def calculate():
        type_text("3\t4\t5")
        keys("Return")

    source = raised("object:state-changed:showing", calculate, lambda source: source.name == NOTICE,
                    "no showing event came from the right-angle notice")
    if source.getRoleName() != "notification":
        raise Failure("the notice announced itself as a %s" % source.getRoleName())
    poll(lambda: showing(the_notice(main)), "the right-angle notice is not showing after 3, 4, 5")
    area = [obj for obj in descendants(main) if obj.name == "Area" and obj.getRoleName() == "text"][0]
    if area.queryText().getText(0, -1) != "6":
        raise Failure("the area field reads %r" % area.queryText().getText(0, -1))
    print("   announced as a notification; area 6")

    step("a field the focus selects reports its whole text, selected and in one run")
    for how, name, expected in [(["Tab"], "Angle a", "36.869897645844"), (["Tab"], "Angle b", "53.130102354156"),
                                (["Tab"], "Angle c", "90"), (["alt+a", "shift+Tab", "shift+Tab"], "Area", "6")]:
        keys(*how)
        whole_text_selected(main, name, expected)
        print("   %s: %r selected, one run" % (name, expected))

    keys("Escape")
    poll(lambda: not showing(the_notice(main)), "the right-angle notice still shows after Clear")


def focused(obj):
    return fresh(obj).getState().contains(pyatspi.STATE_FOCUSED)


def whole_text_selected(main, name, expected):
    field = [obj for obj in descendants(main) if obj.name == name and obj.getRoleName() == "text"][0]
    poll(lambda: focused(field), "field %r did not take the focus" % name)
    text = field.queryText()
    poll(lambda: text.getNSelections() == 1, "field %r has no selection" % name)
    start, end = text.getSelection(0)
    if (start, end) != (0, len(expected)) or text.getText(start, end) != expected:
        raise Failure("field %r reads %r, selected %d-%d (%r); expected all of %r"
                      % (name, text.getText(0, -1), start, end, text.getText(start, end), expected))
    for offset in range(len(expected)):
        _, start, end = text.getAttributeRun(offset, False)
        if (start, end) != (0, len(expected)):
            raise Failure("field %r: the attribute run at %d is %d-%d, not the whole text 0-%d"
                          % (name, offset, start, end, len(expected)))


def error_dialog(app, main, title, text):
    # The error report is captioned with the program's title, as the main window is.
    dialog = window(app, title, besides=main)
    words = [obj.name for obj in [dialog, *descendants(dialog)]] + [dialog.description]
    if text not in words:
        raise Failure("the %r dialog does not read %r: %s" % (title, text, "; ".join(dump(dialog))))
    no_nameless_text(dialog)
    print("   %s %r: %s" % (dialog.getRoleName(), title, text))
    keys("Return")
    window_gone(app, title, besides=main)


def about_window(app):
    step("Help > About: its texts read as labels, the two links as links")
    keys("alt+h", "a")
    about = window(app, "About...")
    no_nameless_text(about)
    labels = [obj.name for obj in descendants(about) if obj.getRoleName() == "label"]
    for text in ["Keskor", "Calculates triangle information."]:
        if text not in labels:
            raise Failure("the About window has no label %r: %s" % (text, labels))
    if not any(re.fullmatch(r"Version [0-9.]+", label) for label in labels):
        raise Failure("the About window shows no version: %s" % labels)
    links = sorted((obj for obj in descendants(about) if obj.getRoleName() == "link"), key=lambda o: o.name)
    names = [link.name for link in links]
    if len(links) != 2 or not re.fullmatch(r"http://\S+/programs\.html", names[0]) \
            or not re.fullmatch(r"[^@\s]+@\S+", names[1]):
        raise Failure("the About window's links are %s" % names)
    for link in links:
        action = link.queryAction()
        if [action.getName(i).lower() for i in range(action.nActions)] != ["press"]:
            raise Failure("link %r cannot be pressed" % link.name)
    print("   links: " + ", ".join(names))
    keys("Return")
    window_gone(app, "About...")


def drawing_window(app, main):
    step("View > Drawing: the picture's description is the drawing in one sentence, as it changes")
    keys("ctrl+d")
    drawing = window(app, "Keskor Drawing", besides=main)

    def described(start):
        def find():
            return next((obj for obj in descendants(fresh(drawing))
                         if fresh(obj).description.startswith(start)), None)
        return poll(find, "the drawing is not described as %r: %s" % (start, "; ".join(dump(drawing))))

    print("   %s" % described("Nothing to draw: the fields are empty.").description)
    keys("alt+t", "Up")  # back to three sides
    keys("alt+a")
    type_text("3\t4\t5")
    keys("Return")
    print("   %s" % described("Triangle with side A 3, side B 4, side C 5;").description)


def main():
    pid = int(sys.argv[1])
    app = the_application(pid)
    main_window = window(app, "Keskor")

    main_window_fields(main_window)
    step("captions and guidance read as labels; no text is nameless")
    no_nameless_text(main_window)
    guidance(main_window, "Enter:\nSide A\nSide B\nSide C")

    right_triangle(main_window)

    step("an error notice and the error report are read")
    type_text("1\t2\t10")
    keys("Return")
    error_dialog(app, main_window, "Error", "That is not a real triangle!")
    keys("Escape")
    type_text("abc\t4\t5")
    keys("Return")
    error_dialog(app, main_window, "Keskor", "'abc' is not a valid floating point value.")
    keys("Escape")

    step("another solving mode: the guidance label says it reads otherwise now")
    ssa = "Enter:\nSide A\nSide B\nAngle a"
    raised("object:property-change:accessible-name", lambda: keys("alt+t", "Down"),
           lambda source: source.name == ssa, "the guidance label raised no name change for %r" % ssa)
    guidance(main_window, ssa)

    about_window(app)
    no_nameless_text(fresh(main_window))

    drawing_window(app, main_window)


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
    print("PASS")

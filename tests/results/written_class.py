"""What the tests of the overview's files share: a class of scripted pupils'
records with one file that is no record, and the program run as from a login
without a desktop session."""
import os
import subprocess


def write_class(write_class_program, folder, broken_name, broken_text):
    """Writes the scripted class into folder, beside a file broken_name that is
    no record, and returns each login's counters as the writer prints them."""
    written = subprocess.run([write_class_program, folder], capture_output=True, text=True,
                             check=True)
    expected = {}
    for line in written.stdout.splitlines():
        login, *numbers = line.split("\t")
        expected[login] = [int(n) for n in numbers]
    with open(os.path.join(folder, broken_name), "w") as bad:
        bad.write(broken_text)
    return expected


def run(program, *arguments, locale=None):
    """The program's run without a display; in locale's language where one is
    given, else in the test's own."""
    # Qt would warn of the missing runtime folder.
    environment = {k: v for k, v in os.environ.items()
                   if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                "XDG_RUNTIME_DIR")}
    if locale:
        for name in ("LC_MESSAGES", "LANG"):
            environment.pop(name, None)
        environment.update(LANGUAGE="", LC_ALL=locale)
    return subprocess.run([program, *arguments], env=environment, capture_output=True,
                          text=True, timeout=60)

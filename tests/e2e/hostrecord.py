"""What the end-to-end checks read of the stand-in host server's record files
(platform/hostsrv/README.md) and of the usage statistics file."""
import json
import os

ESCAPES = {"\\": "\\", "t": "\t", "r": "\r", "n": "\n"}


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text) and text[i + 1] in ESCAPES:
            out.append(ESCAPES[text[i + 1]])
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


class Record(dict):
    """One line: its kind, and its fields by name."""

    def __init__(self, kind, fields):
        super().__init__(fields)
        self.kind = kind


def records(path):
    """The records of a record file in order; [] when there is no such file."""
    if not os.path.exists(path):
        return []
    found = []
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f.read().split("\n"):
            if not line:
                continue
            words = line.split("\t")
            fields = dict(w.split("=", 1) for w in words[1:] if "=" in w)
            found.append(Record(words[0], {k: unescape(v) for k, v in fields.items()}))
    return found


def of(found, kind):
    return [r for r in found if r.kind == kind]


def statistics(path):
    """The lines of a statistics file as dictionaries; [] when there is none."""
    if not os.path.exists(path):
        return []
    with open(path, encoding="utf-8") as f:
        return [json.loads(line) for line in f if line.strip()]

"""Source text of the record database (platform/velmo/FORMAT.md, "Source text").

One source file holds the class symbols and attribute declarations (which
zvdtool writes into both the .zvd and the .wlx) and the records. Texts are
quoted with \\xNN escapes for anything but printable ASCII; numeric elements
are written one per line in parentheses; model blocks as text between
`model <<END_MODEL` and `END_MODEL`.
"""

from . import layouts
from .records import encode_id, encode_text

MODEL_END = "END_MODEL"


def quote(raw):
    """A quoted text token for the bytes raw."""
    out = ['"']
    for b in raw:
        c = chr(b)
        if c == '"' or c == "\\":
            out.append("\\" + c)
        elif 0x20 <= b < 0x7F:
            out.append(c)
        else:
            out.append("\\x%02x" % b)
    out.append('"')
    return "".join(out)


def number(value):
    if isinstance(value, bool):
        return "1" if value else "0"
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        text = repr(value)
        return text[:-2] if text.endswith(".0") else text
    raise TypeError("not a number: %r" % (value,))


def _flatten(element):
    """Values of one element in slot order (nested tuples such as u8[8] expand)."""
    if isinstance(element, (tuple, list)):
        out = []
        for v in element:
            out.extend(_flatten(v))
        return out
    return [element]


def _token(value):
    if isinstance(value, str):
        return quote(value.encode("cp1252"))
    if isinstance(value, bytes):
        return quote(value)
    return number(value)


def declarations(symbols, attributes=None):
    lines = ["# Class symbols and attribute layouts."]
    for cls in sorted(symbols):
        lines.append("class %s %s" % (cls, symbols[cls]))
    for n, (layout, _count) in sorted((attributes or layouts.ATTRIBUTES).items()):
        lines.append("attribute %d %s" % (n, layout))
    return "\n".join(lines) + "\n"


def attribute_lines(attr):
    if attr.layout == "text":
        return ["  %d = %s" % (attr.number, quote(encode_text(attr.number, attr.value)))]
    elements = attr.elements()
    if not elements:
        raise ValueError("attribute %d has no elements" % attr.number)
    tokens = [" ".join(_token(v) for v in _flatten(e)) for e in elements]
    single = all(len(_flatten(e)) == 1 for e in elements)
    if single:
        return ["  %d = %s" % (attr.number, " ".join(tokens))]
    if len(tokens) == 1:
        return ["  %d = (%s)" % (attr.number, tokens[0])]
    return ["  %d =" % attr.number] + ["    (%s)" % t for t in tokens]


def record_lines(rec):
    lines = []
    if rec.comment:
        lines.append("# " + rec.comment)
    lines.append("record %s %s" % (rec.cls, quote(encode_id(rec.oid))))
    for n in sorted(rec.attrs):
        lines.extend(attribute_lines(rec.attrs[n]))
    if rec.model is not None:
        if isinstance(rec.model, bytes):
            lines.append("model hex " + rec.model.hex())
        else:
            body = rec.model.rstrip("\n").split("\n")
            if any(line.strip() == MODEL_END for line in body):
                raise ValueError("model of %r holds its end line" % rec)
            lines.append("model <<" + MODEL_END)
            lines.extend(body)
            lines.append(MODEL_END)
    return lines


def database_source(db, declarations_file=None, symbols=None, header_comment=None):
    """The whole source text of a database; its declarations inline, or included."""
    parts = []
    if header_comment:
        parts.append("".join("# %s\n" % line for line in header_comment.split("\n")))
    if declarations_file:
        parts.append('include %s\n' % quote(declarations_file.encode("utf-8")))
    else:
        parts.append(declarations(symbols))
    for rec in db.records():
        parts.append("\n" + "\n".join(record_lines(rec)) + "\n")
    return "".join(parts)

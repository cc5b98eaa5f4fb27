"""Records and attributes as plain data, before they are written as source text.

An attribute value is
- a str for a "text" layout (stored with its terminating NUL; encoded as
  UTF-8 for the attributes that are always UTF-8, else as Windows-1252), or
  bytes to store exact bytes (the NUL is then added by the writer);
- a list of elements otherwise: one number or str per element for a layout of
  one field, a tuple of values per element for a layout of several fields
  ("u8[8]" counts as one field holding a tuple of 8 numbers).
"""

from . import layouts

CLASS_LEN = 3
ID_LEN = 30


def encode_text(number, value):
    if isinstance(value, bytes):
        return value
    if number in layouts.UTF8_TEXTS:
        return value.encode("utf-8")
    return value.encode("cp1252")


def encode_id(value):
    return value if isinstance(value, bytes) else value.encode("cp1252")


class Attribute:
    def __init__(self, number, value, layout=None):
        self.number = number
        self.layout = layout or layouts.layout_of(number)
        self.value = value

    @property
    def is_text(self):
        return self.layout == "text"

    def count(self):
        """Element count as the database reports it (texts: bytes with the NUL)."""
        if self.is_text:
            return len(encode_text(self.number, self.value)) + 1
        return len(self.value)

    def elements(self):
        assert not self.is_text
        return list(self.value)


class Record:
    def __init__(self, cls, oid):
        raw = encode_id(oid)
        if len(cls) != CLASS_LEN:
            raise ValueError("class id %r is not 3 characters" % cls)
        if not raw or len(raw) > ID_LEN or b"\0" in raw:
            raise ValueError("object id %r does not fit" % oid)
        self.cls = cls
        self.oid = oid
        self.attrs = {}
        self.model = None  # model block: str (our model text) or bytes
        self.comment = None

    def key(self):
        return (self.cls.encode("ascii"), encode_id(self.oid).ljust(ID_LEN, b" "))

    def set(self, number, value, layout=None):
        self.attrs[number] = Attribute(number, value, layout)
        return self

    def get(self, number, default=None):
        a = self.attrs.get(number)
        return a.value if a is not None else default

    def has(self, number):
        return number in self.attrs

    def remove(self, number):
        self.attrs.pop(number, None)

    def __repr__(self):
        return "Record(%s:%s)" % (self.cls, self.oid)


class Database:
    """A set of records (unique keys) and the class symbols of its dictionary."""

    def __init__(self, name):
        self.name = name
        self._records = {}

    def add(self, record):
        k = record.key()
        if k in self._records:
            raise ValueError("duplicate record %s:%s in %s" % (record.cls, record.oid, self.name))
        self._records[k] = record
        return record

    def new(self, cls, oid):
        return self.add(Record(cls, oid))

    def remove(self, record):
        del self._records[record.key()]

    def find(self, cls, oid):
        return self._records.get(Record(cls, oid).key())

    def records(self):
        """All records in key order: class, then blank-padded id, byte by byte."""
        return [self._records[k] for k in sorted(self._records)]

    def of_class(self, cls):
        return [r for r in self.records() if r.cls == cls]

    def __len__(self):
        return len(self._records)

"""What the end-to-end checks read of a placed product in a saved drawing: its
block reference, the record in its XData and the label linked to it."""
import xml.etree.ElementTree as ElementTree


def shown(text):
    """A text of the drawing as it reads: the DXF file writes the letters beyond
    ASCII as \\U+XXXX."""
    from ezdxf.lldxf.encoding import decode_dxf_unicode
    return decode_dxf_unicode(text) if text is not None else None


def texts(entity):
    """The string entries of the entity's "Kerlo" XData, in order."""
    try:
        return [value for code, value in entity.get_xdata("Kerlo") if code == 1000]
    except Exception:
        return []


def record(entity):
    """The entity's record, rebuilt from L1..Ln and checked against Lines=n."""
    entries = texts(entity)
    count = [int(t.split("=", 1)[1]) for t in entries if t.startswith("Lines=")]
    if not count or count[0] < 1:
        return None
    pieces = entries[:count[0]]
    if any(not p.startswith("L%d=" % (i + 1)) for i, p in enumerate(pieces)):
        return None
    return ElementTree.fromstring("".join(p.split("=", 1)[1] for p in pieces))


def keyed(entity, key):
    """The value of a keyed entry KEY=value, None when there is none."""
    for t in texts(entity):
        if t.upper().startswith(key.upper() + "="):
            return t.split("=", 1)[1]
    return None


def reference(doc, product_id):
    """The one block reference whose record names the product."""
    found = [e for e in doc.modelspace().query("INSERT") if (lambda r: r is not None and
             r.findtext("product_id") == product_id)(record(e))]
    return found[0] if len(found) == 1 else None


def labelled(doc, product_id, kind, tag, z, label, edited=False):
    """The product's block on layer Kerlo at height z, its record of that tag
    with "id" set (edited: without "id", as an edit stores the dialog's record),
    and its label: a TEXT on layer Kerlo linked from the block under
    "<kind>TextH", saying label, with the record <text>label</text>."""
    block = reference(doc, product_id)
    if block is None or block.dxf.layer != "Kerlo" or abs(block.dxf.insert.z - z) > 1e-6:
        return False
    info = record(block)
    if info.tag != tag or info.attrib.get("id") != (None if edited else product_id) or "AdjustHeight_mm" in info.attrib:
        return False
    handle = keyed(block, kind + "TextH")
    text = doc.entitydb.get(handle) if handle else None
    if text is None or text.dxftype() != "TEXT" or text.dxf.layer != "Kerlo" or text.dxf.text != label:
        return False
    own = record(text)
    return own is not None and own.tag == "text" and own.text == label and abs(text.dxf.height - 100) < 1e-9


def unlabelled(doc, product_id):
    """The product's block without a label link, and no TEXT in the drawing."""
    block = reference(doc, product_id)
    return (block is not None and keyed(block, "DeviceTextH") is None and keyed(block, "LightTextH") is None and
            len(doc.modelspace().query("TEXT")) == 0)

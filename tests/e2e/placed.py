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


def corners(block):
    """The drawing-space corners of the faces a placed block holds."""
    found = []
    for face in block.virtual_entities():
        if face.dxftype() == "3DFACE":
            found.extend(face.dxf.get(v) for v in ("vtx0", "vtx1", "vtx2", "vtx3"))
    return found


def in_block(points, block):
    """The points in the block's own coordinates (its insertion point and rotation undone)."""
    matrix = block.matrix44()
    matrix.inverse()
    return [matrix.transform(p) for p in points]


def plan_of(block):
    """The block's own plan: the least and greatest x and y of its faces."""
    own = in_block(corners(block), block)
    return (min(p.x for p in own), min(p.y for p in own), max(p.x for p in own), max(p.y for p in own))


def inside_plan(inner, outer, tolerance=1.0):
    """Whether every face corner of the block inner lies within the plan of outer."""
    x0, y0, x1, y1 = plan_of(outer)
    return all(x0 - tolerance <= p.x <= x1 + tolerance and y0 - tolerance <= p.y <= y1 + tolerance
               for p in in_block(corners(inner), outer))


def placements_against_records(doc, tolerance=1.0):
    """What of the placed products disagrees with their records, one text
    each: a hood or ventilated-ceiling module spans its record's height of
    the bottom to its height of the top; a light lies within the plan of the
    hood it hangs in; a ceiling supply device's lower face is the module's
    top less its inner height, within the module's plan."""
    products = [(e, record(e)) for e in doc.modelspace().query("INSERT")]
    products = [(e, r) for e, r in products if r is not None]
    hoods = [(e, r) for e, r in products if r.tag == "hood"]

    def hood_under(block):
        point = block.dxf.insert
        for hood, info in hoods:
            x0, y0, x1, y1 = plan_of(hood)
            p = in_block([point], hood)[0]
            if x0 <= p.x <= x1 and y0 <= p.y <= y1:
                return hood, info
        return None, None

    wrong = []
    for block, info in products:
        name = info.findtext("product_id")
        zs = [p.z for p in corners(block)]
        if not zs:
            wrong.append("%s holds no faces" % name)
        elif info.tag == "hood":
            bottom, top = float(info.attrib["HoodHeightOfBottom_mm"]), float(info.attrib["HoodHeightOfTop_mm"])
            if abs(min(zs) - bottom) > tolerance or abs(max(zs) - top) > tolerance:
                wrong.append("%s spans %.1f..%.1f, its record %.1f..%.1f" % (name, min(zs), max(zs), bottom, top))
        elif info.tag == "light":
            hood, _ = hood_under(block)
            if hood is None or not inside_plan(block, hood, tolerance):
                wrong.append("the light %s is not within the plan of a hood" % name)
        elif info.tag == "device" and info.attrib.get("IHoodType") == "2" and \
                info.findtext("wlx_class_name") == "dSupplyType":
            module, own = hood_under(block)
            if module is None:
                wrong.append("the ceiling device %s is under no module" % name)
                continue
            face = float(own.attrib["HoodHeightOfTop_mm"]) - float(own.attrib["HoodIHeight_mm"])
            if abs(min(zs) - face) > tolerance:
                wrong.append("the ceiling device %s's lower face is at %.1f, its module's face at %.1f"
                             % (name, min(zs), face))
            if not inside_plan(block, module, tolerance):
                wrong.append("the ceiling device %s is not within the plan of its module" % name)
    return wrong


def text_box(entity):
    """A generous plan box of a text: characters as wide as they are high,
    lines 1.7 high, turned with the text about its insertion point; MText
    hangs from its top-left insertion point, TEXT stands centred on its
    alignment point."""
    import math
    from ezdxf.math import Vec3
    if entity.dxftype() == "MTEXT":
        lines = entity.text.replace("\\P", "\n").replace("^J", "\n").split("\n")
        height = entity.dxf.char_height
        width, depth = max(len(l) for l in lines) * height, len(lines) * 1.7 * height
        local = [(0, 0), (width, 0), (width, -depth), (0, -depth)]
        origin, angle = entity.dxf.insert, 0.0
    else:
        height = entity.dxf.height
        width = len(entity.dxf.text) * height
        local = [(-width / 2, -height), (width / 2, -height), (width / 2, 2 * height), (-width / 2, 2 * height)]
        origin = entity.dxf.get("align_point") or entity.dxf.insert
        angle = math.radians(entity.dxf.rotation)
    c, s = math.cos(angle), math.sin(angle)
    points = [Vec3(origin.x + x * c - y * s, origin.y + x * s + y * c, 0) for x, y in local]
    return (min(p.x for p in points), min(p.y for p in points), max(p.x for p in points), max(p.y for p in points))


def overlapping_summary(doc):
    """The product ids and labels whose plan boxes the information summary's overlaps."""
    summary = [text_box(m) for m in doc.modelspace().query("MTEXT")]
    if not summary:
        return ["no summary"]
    x0, y0, x1, y1 = summary[0]
    found = []
    for e in doc.modelspace().query("INSERT TEXT"):
        if e.dxftype() == "INSERT":
            points = corners(e)
            box = (min(p.x for p in points), min(p.y for p in points), max(p.x for p in points), max(p.y for p in points))
            name = record(e).findtext("product_id")
        else:
            box, name = text_box(e), e.dxf.text
        if box[0] < x1 and x0 < box[2] and box[1] < y1 and y0 < box[3]:
            found.append(name)
    return found


def extents(doc, product_id):
    """The product's block reference's extents as two corners rounded to
    0.001, None when the drawing holds no one block of that product."""
    import ezdxf.bbox
    block = reference(doc, product_id)
    if block is None:
        return None
    box = ezdxf.bbox.extents([block])
    return tuple(tuple(round(v, 3) for v in corner) for corner in (box.extmin, box.extmax))


def sibling(doc, name):
    """The drawing NAME saved in the same folder as doc."""
    import os
    import ezdxf
    return ezdxf.readfile(os.path.join(os.path.dirname(doc.filename), name))


def same_extents(doc, other, product_id):
    """The product stands in the drawing OTHER of the same folder with the
    same extents as in doc."""
    now = extents(doc, product_id)
    return now is not None and now == extents(sibling(doc, other), product_id)


def label_points(doc):
    """The insertion points of the drawing's single-line texts, rounded."""
    return [tuple(round(v, 3) for v in t.dxf.insert) for t in doc.modelspace().query("TEXT")]


def labels_on_points(doc):
    """Whether every block reference's link names the one TEXT that stands on
    its point (in plan), and the drawing holds no other TEXT."""
    from ezdxf.math import Vec3
    found = []
    for block in doc.modelspace().query("INSERT"):
        handle = keyed(block, "LightTextH") or keyed(block, "DeviceTextH")
        text = doc.entitydb.get(handle) if handle else None
        if text is None or text.dxftype() != "TEXT":
            return False
        point = text.dxf.get("align_point") or text.dxf.insert
        if not Vec3(point.x, point.y, 0).isclose(Vec3(block.dxf.insert.x, block.dxf.insert.y, 0), abs_tol=1e-6):
            return False
        found.append(text.dxf.handle)
    return len(set(found)) == len(found) == len(doc.modelspace().query("TEXT"))


def texts_displaced(doc, other, tolerance=0.05):
    """The texts of doc that do not stand as the texts of the same string in
    the drawing OTHER of the same folder do: TEXT by its insertion and
    alignment points, MTEXT by its insertion point (each coordinate within
    tolerance, mm), with the same height and the same rotation to 0.001
    degree (the project file keeps six digits of its radians); also each text
    missing from either drawing. [] when every text stands where it stood."""
    def places(drawing):
        found = {}
        for e in drawing.modelspace().query("TEXT MTEXT"):
            if e.dxftype() == "TEXT":
                points = [e.dxf.insert, e.dxf.get("align_point") or e.dxf.insert]
                found[e.dxf.text] = (points, e.dxf.height, e.dxf.rotation)
            else:
                found[e.text] = ([e.dxf.insert], e.dxf.char_height, e.dxf.get("rotation", 0.0))
        return found
    now, before = places(doc), places(sibling(doc, other))
    displaced = sorted(set(now) ^ set(before))
    for text in set(now) & set(before):
        (points, height, rotation), (was, was_height, was_rotation) = now[text], before[text]
        close = all(abs(a - b) <= tolerance for p, q in zip(points, was) for a, b in zip(p, q))
        if not close or abs(height - was_height) > 1e-9 or abs(rotation - was_rotation) > 1e-3:
            displaced.append("%s at %s, was at %s" % (text, [tuple(p) for p in points], [tuple(p) for p in was]))
    return displaced

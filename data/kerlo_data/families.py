"""Building blocks shared by the hood, light and device tables: a listed
family (kind 2, explicit member list) and its members with the attributes
every listed product carries."""

VENDOR = "Kerlo"
WEB_BASE = "https://products.kerlo.example/"
HOOD_TYPE_NAMES = {1: "Hood", 2: "Ventilated ceiling"}

# Id of a family (kind 2) -> the short series code shown as its product code.
def series_code(family_id):
    return family_id.replace("-*", "").replace(" *", "").replace("*", "").strip()


def add_family(db, cls, family_id, hood_type, member_ids, model, installation,
               description, excluded=None, code=None, web=None):
    """A family that GetList can list: kind 2 with its 1604 member list."""
    fam = db.new(cls, family_id)
    fam.set(1150, [2])
    fam.set(1604, list(member_ids))
    if hood_type is not None:
        fam.set(1529, str(hood_type))
    code = code or series_code(family_id)
    fam.set(1505, code)
    fam.set(1562, code)
    fam.set(1503, VENDOR)
    if model:
        fam.set(1525, model)
    fam.set(1513, installation)
    fam.set(8529, web or WEB_BASE + code.lower().replace(" ", "-"))
    fam.set(9552, description)   # GBR description
    if excluded:
        fam.set(1550, excluded)
    return fam


def add_member(db, cls, member_id, params, shape, code=None, excluded=None, model=None,
               installation=None):
    """A product record with its code, vendor, model parameters and shape data."""
    rec = db.new(cls, member_id)
    code = code or member_id
    rec.set(1505, code)
    rec.set(1562, code)
    rec.set(1503, VENDOR)
    rec.set(1507, params)
    if shape is not None:
        rec.set(1110, list(shape))
    if model:
        rec.set(1525, model)
    if excluded:
        rec.set(1550, excluded)
    if installation:
        rec.set(1513, installation)
    return rec


def param_text(pairs):
    """name=value;... from (name, value) pairs."""
    return "".join("%s=%s;" % (k, v) for k, v in pairs)

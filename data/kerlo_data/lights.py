"""Lights (class 110). LHP and LHL are the pendant-default families of hood
type 1 (the light dialog's long pendant label names them)."""

from .families import add_family, add_member, param_text

CLS = "110"

# family id, hood type, model, mounting, description, sizes, shape of a size, width B
FAMILIES = [
    ("LHR-*", 1, "SV-LIGHT-RECESSED", "Recessed", "Recessed hood light",
     (600, 900, 1200), lambda n: [140, n], 150),
    ("LHP-*", 1, "SV-LIGHT-PENDANT", "Pendant", "Pendant hood light",
     (600, 900, 1200), lambda n: [141, 300, n, 60], 300),
    ("LHL-*", 1, "SV-LIGHT-PENDANT", "Pendant", "Pendant line light",
     (1200, 1500), lambda n: [151, 200, n, 50], 200),
    ("LCR-*", 2, "SV-LIGHT-RECESSED", "Recessed", "Recessed ceiling light",
     (600, 1200), lambda n: [150, n], 150),
    ("LCL-*", 2, "SV-LIGHT-RECESSED", "Recessed", "Recessed ceiling line light",
     (1200, 1500), lambda n: [140, n], 120),
]


def build(db):
    for family_id, hood_type, model, mounting, description, sizes, shape, width in FAMILIES:
        series = family_id[:3]
        ids = ["%s-%d" % (series, n) for n in sizes]
        add_family(db, CLS, family_id, hood_type, ids, model, mounting, description)
        for mid, n in zip(ids, sizes):
            add_member(db, CLS, mid, param_text([("LEN", n), ("B", width)]), shape(n))

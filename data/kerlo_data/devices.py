"""Common builder of supply (ASD) and extract (AED) device families: members
with their flow data from the recipes of flow.py, families with airflow
limits (1658) that bracket every member."""

from . import flow
from .families import add_family, add_member, param_text


class Device:
    """One member: id, flow recipe, shape data, model parameters and extras."""

    def __init__(self, member_id, spec, shape, params, excluded=None, extra=None, code=None):
        self.id = member_id
        self.spec = spec
        self.shape = shape
        self.params = params
        self.excluded = excluded
        self.extra = extra or {}
        self.code = code


def connection_params(spec, dims=()):
    """1507 of a device: D (connection diameter; rectangular: the width), then dims."""
    return param_text([("D", spec.duct.width)] + list(dims))


def add_device_family(db, cls, family_id, hood_type, model, installation, description,
                      devices, excluded=None, family_extra=None, member_ids=None):
    """A listed device family; member_ids lets a family name the members of another."""
    ids = member_ids or [d.id for d in devices]
    fam = add_family(db, cls, family_id, hood_type, ids, model, installation, description,
                     excluded=excluded)
    fam.set(1658, [tuple(flow.r1(v) for v in flow.family_limits([d.spec.limits_ls() for d in devices]))])
    for number, value in (family_extra or {}).items():
        fam.set(number, value)
    if member_ids:
        return fam
    for d in devices:
        rec = add_member(db, cls, d.id, d.params, d.shape, code=d.code, excluded=d.excluded)
        for number, value in flow.flow_attributes(d.spec).items():
            rec.set(number, value)
        for number, value in d.extra.items():
            rec.set(number, value)
    return fam

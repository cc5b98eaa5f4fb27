#!/usr/bin/python3
"""Checks of the sample database and its fixtures as the generator makes them,
and of the files the build made from them.

  check_sample.py [--built BIN_DIR --zvdtool CMD...]

Without --built only the generator's data are checked.
"""

import os
import subprocess
import sys
import unittest

sys.dont_write_bytecode = True  # keep the source tree free of caches
HERE = os.path.dirname(os.path.abspath(__file__))
DATA = os.path.join(os.path.dirname(os.path.dirname(HERE)), "data")
sys.path.insert(0, DATA)
sys.path.insert(0, HERE)

from kerlo_data import acoustics, fixtures, flow, layouts, sample, writer  # noqa: E402
from kerlo_data.records import encode_id  # noqa: E402
import sample_rules as rules  # noqa: E402

BUILT = {}
SIGN = {"ASD": 1, "AOD": 1, "CCB": 1, "AED": -1, "AEX": -1}


def unquote(token):
    """The bytes of a quoted text of the source form (latin-1 decoded dump text)."""
    assert token.startswith('"') and token.endswith('"'), token
    body, out, i = token[1:-1], bytearray(), 0
    escapes = {"\\": b"\\", '"': b'"', "n": b"\n", "r": b"\r", "t": b"\t"}
    while i < len(body):
        c = body[i]
        if c != "\\":
            out += c.encode("latin-1")
            i += 1
        elif body[i + 1] == "x":
            out.append(int(body[i + 2:i + 4], 16))
            i += 4
        else:
            out += escapes[body[i + 1]]
            i += 2
    return bytes(out)


def flow_type(rec):
    code = rec.get(1650)[0][0]
    return code - 100 if code >= 100 else code


def pressure_shift(rec):
    """The dynamic-pressure term the flow-data loader adds to stored static
    pressures (sign by class), as a function of the airflow; 0 for total ones."""
    code, width, height = rec.get(1650)[0][:3]
    sign = SIGN.get(rec.cls, 0) if code < 100 else 0
    velocity = flow_type(rec) in flow.VELOCITY_TYPES
    area = 0.0 if velocity or width <= 10 else (
        0.7853982 * (width / 1000.0) ** 2 if height < 1 else width / 1000.0 * height / 1000.0)

    def shift(q):
        if velocity:
            return sign * 0.6 * q * q
        return 0.0 if area < 1e-8 else sign * 0.6 * (q / 1000.0 / area) ** 2
    return shift


def total_rows(rec):
    """Sound rows as the flow-data loader leaves them: static pressures turned total."""
    shift = pressure_shift(rec)
    return [(q, dp + shift(q), bands) for q, dp, bands in rec.get(1653)]


def groups(values, close):
    """Consecutive-or-not grouping as the sound methods do: a value joins the first
    held value it is close to; returns [(held value, [indices])] in first-seen order."""
    held = []
    for i, v in enumerate(values):
        for g in held:
            if close(v, g[0]):
                g[1].append(i)
                break
        else:
            held.append((v, [i]))
    return held


class RecipeTest(unittest.TestCase):
    def test_a_weighted_level_of_silence(self):
        self.assertAlmostEqual(acoustics.lpa([0.0] * 8), 2.987, places=2)

    def test_band_levels_hit_their_target(self):
        for shape in (acoustics.SHAPE_DIFFUSER, acoustics.SHAPE_VALVE):
            for target in (15.0, 22.5, 30.0, 37.5, 45.0):
                bands = acoustics.bands_for(target, shape)
                self.assertLess(abs(acoustics.lpa(bands) - target), 1.0, (shape, target, bands))

    def test_round_airflow_limits(self):
        cases = {100: (12, 39), 125: (18, 61), 160: (30, 100), 200: (47, 157), 250: (74, 245),
                 315: (117, 390)}
        for d, (low, high) in cases.items():
            qmin, qmax = flow.airflow_limits(flow.Duct(d))
            self.assertAlmostEqual(qmin, low, delta=1.0, msg=d)
            self.assertAlmostEqual(qmax, high, delta=1.0, msg=d)

    def test_face_velocity_limits(self):
        self.assertEqual(flow.airflow_limits(flow.Duct(200, 100)), (20.0, 130.0))

    def test_damper_curves_fall_in_resistance_by_halves(self):
        spec = flow.FlowSpec(20, flow.Duct(200), True, positions=(10, 30, 50, 70, 90))
        curves = flow.curve_attributes(spec)[1652]
        ks = [dp / q / q for _pos, q, dp in curves]
        for a, b in zip(ks, ks[1:]):
            self.assertAlmostEqual(a / b, 2.0, delta=0.05)
        qmax = flow.airflow_limits(flow.Duct(200))[1]
        self.assertAlmostEqual(ks[-1], 60.0 / qmax ** 2, delta=ks[-1] * 0.02)

    def test_throw_length_law(self):
        spec = flow.FlowSpec(10, flow.Duct(200), True)
        for q, length in flow.throw_rows(spec):
            self.assertAlmostEqual(length, 0.04 * q ** 0.95, delta=0.01)

    def test_family_limits_span_members(self):
        self.assertEqual(flow.family_limits([(10, 50, 5, 150), (30, 90, 8, 170)]), (10, 90, 5, 170))

    def test_writer_quotes_bytes(self):
        self.assertEqual(writer.quote(b'a"b\\c\xf6'), '"a\\"b\\\\c\\xf6"')


class SampleTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.db = sample.build()
        cls.records = cls.db.records()

    def members(self, cls=None):
        listed = set()
        for rec in self.records:
            if rec.get(1150) == [2] and (cls is None or rec.cls == cls):
                listed.update((rec.cls, m) for m in rec.get(1604))
        return [self.db.find(c, m) for c, m in sorted(listed)]

    def devices(self):
        return [r for r in self.records if r.cls in ("ASD", "AED") and r.has(1650)]

    def test_record_counts(self):
        counts = {}
        for rec in self.records:
            counts[rec.cls] = counts.get(rec.cls, 0) + 1
        self.assertEqual(counts, {"000": 1, "OTP": 34, "110": 17, "ASD": 119, "AED": 35, "SVD": 16})
        self.assertLess(len(self.records), rules.WALK_LIMIT)

    def test_header(self):
        head = self.db.find("000", "FILEHEADER")
        self.assertEqual(head.get(1503), "Kerlo")
        self.assertEqual(head.get(1049), [2])

    def test_every_list_is_offered_for_both_hood_types(self):
        for kind in (1, 2, 4, 8):
            for hood_type in (1, 2):
                self.assertTrue(rules.get_list(self.db, kind, hood_type), (kind, hood_type))
        self.assertEqual(rules.get_list(self.db, 3, 1), [])

    def test_excluded_products_stay_out(self):
        offered = {m for kind in (1, 2, 4, 8) for ht in (1, 2) for _f, m in rules.get_list(self.db, kind, ht)}
        for oid in ("HMW-3000", "HMX-2000", "HMS-1000", "CDR-315", "EDX-160"):
            self.assertNotIn(oid, offered)
        self.assertIn("HMW-2500", offered)

    def test_k_products_only_in_compact_series(self):
        hoods = {m for ht in (1, 2) for _f, m in rules.get_list(self.db, 8, ht)}
        k = {m for m in hoods if "K" in m}
        self.assertEqual(k, {"HMK-1200", "HMK-1600", "HMK-2000", "VCK-1200", "VCK-2400"})
        self.assertTrue(hoods - k)
        for ht in (1, 2):
            ids = {m for _f, m in rules.get_list(self.db, 8, ht)}
            self.assertTrue(ids & k and ids - k, ht)

    def test_airflow_filter(self):
        for kind in (1, 2):
            for ht in (1, 2):
                self.assertTrue(rules.get_list(self.db, kind, ht, 120.0), (kind, ht))
                self.assertEqual(rules.get_list(self.db, kind, ht, 5000.0), [], (kind, ht))
        for rec in self.devices():
            self.assertLessEqual(rules.airflow_limits(rec)[1], 1500.0, rec)

    def test_device_families_bracket_their_members(self):
        for fam in self.records:
            if fam.get(1150) != [2] or fam.cls not in ("ASD", "AED"):
                continue
            flim = rules.airflow_limits(fam)
            self.assertIsNotNone(flim, fam)
            for m in fam.get(1604):
                mlim = rules.airflow_limits(self.db.find(fam.cls, m))
                self.assertLessEqual(flim[0], mlim[0], (fam, m))
                self.assertGreaterEqual(flim[1], mlim[1], (fam, m))

    def test_listed_families_carry_what_the_lists_read(self):
        for fam in self.records:
            if fam.get(1150) != [2]:
                continue
            for n in (1604, 1529, 1505, 1562, 1503, 1525, 1513, 8529):
                self.assertTrue(fam.has(n), (fam, n))
            self.assertIn(fam.get(1529), ("1", "2"))
            self.assertEqual(fam.get(1505), fam.get(1562))
            for m in fam.get(1604):
                self.assertIsNotNone(self.db.find(fam.cls, m), (fam, m))

    def test_members_carry_code_vendor_parameters_and_shape(self):
        for rec in self.members():
            for n in (1505, 1562, 1503, 1507, 1110):
                self.assertTrue(rec.has(n), (rec, n))
            self.assertEqual(rec.get(1505), rec.get(1562))

    def test_device_members_name_their_connection(self):
        for rec in self.devices():
            params = dict(p.split("=") for p in rec.get(1507).split(";") if p)
            self.assertGreater(int(params["D"]), 0, rec)

    def test_ids_codes_and_texts_fit_their_readers(self):
        for rec in self.records:
            self.assertLessEqual(len(encode_id(rec.oid)), 30)
            for attr in rec.attrs.values():
                limit = layouts.max_count(attr.number)
                if limit is not None:
                    self.assertLessEqual(attr.count(), limit, (rec, attr.number))
            if rec.has(1505):
                self.assertLessEqual(len(rec.get(1505)), 31, rec)

    def test_vendor_word_marks_only_exclusions(self):
        for rec in self.records:
            for n, attr in rec.attrs.items():
                if attr.is_text and n not in (1503, 1550, 8529, 8502) and "kerlo" in attr.value.lower():
                    self.fail("%r attribute %d names the vendor" % (rec, n))
            if rec.cls in ("000", "SVD"):
                continue
            if rec.has(1503):
                self.assertEqual(rec.get(1503), "Kerlo")

    def test_every_flow_type_and_both_pressure_kinds(self):
        types = {flow_type(r) for r in self.devices()}
        self.assertEqual(types, {10, 11, 12, 13, 20, 22, 30, 40})
        for cls in ("ASD", "AED"):
            codes = {r.get(1650)[0][0] for r in self.devices() if r.cls == cls}
            self.assertTrue(any(c < 100 for c in codes) and any(c >= 100 for c in codes), cls)

    def test_velocity_products_can_be_listed(self):
        for rec in self.devices():
            if flow_type(rec) in flow.VELOCITY_TYPES:
                lim = rec.get(1658)[0]
                duct = rec.get(1650)[0]
                self.assertGreater(lim[1], duct[4] * 10, rec)   # l/s, not m/s

    def test_diagram_ranges_are_valid(self):
        for rec in self.devices():
            _code, _w, _h, qmin, qmax, dpmin, dpmax = rec.get(1650)[0]
            if flow_type(rec) == 40:
                qmin, qmax, dpmin, dpmax = rec.get(1658)[0]
                self.assertTrue(qmin >= 0 and dpmin >= 0, rec)
            else:
                self.assertTrue(qmin > 0 and dpmin > 0, rec)
            self.assertTrue(qmax > qmin and dpmax > dpmin, rec)

    def test_curve_pressures_stay_positive_once_total(self):
        for rec in self.devices():
            shift = pressure_shift(rec)
            points = [(q, dp) for q, dp in rec.get(1651, []) + rec.get(1657, [])]
            points += [(q, dp) for _pos, q, dp in rec.get(1652, [])]
            for q, dp in points:
                self.assertGreater(q, 0, rec)
                self.assertGreater(dp + shift(q), 0, rec)

    def test_capital_k_only_in_k_products(self):
        for rec in self.records:
            if "K" in rec.oid:
                self.assertEqual(rec.cls, "OTP", rec)
                self.assertTrue(rec.oid.startswith(("HMK-", "VCK-")), rec)

    def test_flow_curves(self):
        for rec in self.devices():
            ft = flow_type(rec)
            if ft in (10, 11):
                self.assertGreater(rec.get(1651)[0][0], 0, rec)
            if ft == 12:
                pts = rec.get(1657)
                self.assertTrue(all(q > 0 and dp > 0 for q, dp in pts), rec)
                self.assertEqual([q for q, _ in pts], sorted(q for q, _ in pts), rec)
            if ft in flow.DAMPER_TYPES:
                curves = rec.get(1652)
                self.assertGreaterEqual(len(curves), 3, rec)
                ks = [dp / q / q for _p, q, dp in curves]
                self.assertEqual(ks, sorted(ks, reverse=True), rec)
            if ft == 40:
                self.assertEqual(rec.get(1658), [flow.FAN_LIMITS])
                qs = [q for q, _dp, _x in rec.get(1666)]
                self.assertEqual(qs, sorted(qs))

    def test_sound_rows_suit_the_sound_method(self):
        for rec in self.devices():
            rows = total_rows(rec)
            ft = flow_type(rec)
            self.assertGreaterEqual(len(rows), 2, rec)
            self.assertLessEqual(len(rows), 60, rec)
            for q, dp, bands in rows:
                self.assertGreaterEqual(q, 0.001, rec)
                self.assertGreaterEqual(dp, 0.001, rec)
                self.assertTrue(all(0 <= b <= 99 for b in bands), rec)
            if ft in (10, 11, 12):
                qs = [q for q, _dp, _b in rows]
                self.assertEqual(qs, sorted(qs), rec)
            elif ft in (13, 20, 22):
                ks = [dp / q / q for q, dp, _b in rows]
                g = groups(ks, lambda k, held: abs(k - held) < 0.1 * held)
                self.assertTrue(2 <= len(g) <= 20, rec)
                self.assertEqual([h for h, _ in g], sorted((h for h, _ in g), reverse=True), rec)
                self.assertTrue(all(len(ix) >= 2 for _h, ix in g), rec)
            else:
                g = groups([q for q, _dp, _b in rows], lambda q, held: abs(q - held) < 0.1)
                self.assertTrue(2 <= len(g) <= 20, rec)
                for _h, ix in g:
                    self.assertGreaterEqual(len({rows[i][1] for i in ix}), 2, rec)

    def test_sound_levels_span_15_to_45_db(self):
        for rec in self.devices():
            levels = [acoustics.lpa(bands) for _q, _dp, bands in rec.get(1653)]
            self.assertLess(abs(min(levels) - 15.0), 2.5, (rec, min(levels)))
            self.assertLess(abs(max(levels) - 45.0), 2.5, (rec, max(levels)))

    def test_attenuation_and_throw(self):
        for rec in self.devices():
            self.assertTrue(rec.has(1654) != rec.has(1655), rec)
            if rec.has(1655):
                keys = [k for k, _b in rec.get(1655)]
                self.assertLess(keys[0], keys[1], rec)
                self.assertGreater(flow_type(rec), 19, rec)
            if rec.cls == "ASD":
                self.assertTrue(rec.has(1659) or rec.has(1660), rec)
                for q, length in rec.get(1659, []):
                    self.assertGreater(q, 0)
                    self.assertGreater(length, 0)
        keyed = [r for r in self.devices() if r.has(1660)]
        self.assertTrue(keyed)
        for rec in keyed:
            keys = [float(k) for k, _q, _l in rec.get(1660)]
            self.assertEqual(keys, sorted(keys), rec)

    def test_parameters_of_the_round_diffusers(self):
        rec = self.db.find("ASD", "CDR-160")
        self.assertEqual(rec.get(1514), "G,FRONT")
        values = [float(v) for v, *_ in rec.get(1661)]
        self.assertEqual(values, sorted(values))
        self.assertEqual(rec.get(1302), [5.0])
        self.assertTrue(rec.has(1670) and rec.has(1671))
        self.assertEqual(rec.get(1511), "CDR-{D:3mm}")
        self.assertEqual(self.db.find("ASD", "WGR-300x150").get(1511), "WGR-{B}x{H}")

    def test_shape_data(self):
        by_drawing = {}
        for rec in self.members():
            shape = rec.get(1110)
            code = shape[0]
            if code not in rules.SHAPE_MIN_COUNT:
                self.assertEqual(len(shape), 1, rec)          # title only
                continue
            short = rules.SHAPE_SHORT_FORMS.get(code)
            if not (short and len(shape) == short):
                variants_with_fewer = code in (160, 192)
                self.assertGreaterEqual(len(shape), rules.SHAPE_MIN_COUNT[code] if not variants_with_fewer
                                        else 5, rec)
            self.assertLessEqual(len(shape), 30, rec)
            by_drawing.setdefault(rules.DRAWING_OF.get(code, code), []).append(rec.oid)
        for drawing, ids in by_drawing.items():
            self.assertGreaterEqual(len(ids), 2, drawing)

    def test_shape_variants(self):
        shapes = {r.oid: r.get(1110) for r in self.members()}
        self.assertEqual(len(shapes["PBX-160"]), 13)
        self.assertEqual(len(shapes["PBX-200"]), 17)
        self.assertEqual({shapes["PBX-%d" % d][1] for d in (315, 355, 400)}, {1, 2, 3})
        self.assertEqual({len(shapes["PLB-125"]), len(shapes["PLB-160"])}, {5, 7})
        self.assertEqual({shapes["PLB-%d" % d][4] for d in (125, 160, 200, 250, 315)}, {1, 2, 3})
        symbols = {s[len(s) - 1] for s in shapes.values() if s[0] in (180, 181, 182, 183)}
        self.assertEqual(symbols, {0, 1, 2, 3, 4, 5, 6})
        self.assertEqual({shapes["VCM-1200"][5], shapes["VCM-1800"][5]} & {0}, {0})
        self.assertEqual(shapes["VCE-1200"][7], 0)
        self.assertGreater(shapes["VCE-1800"][7], 0)
        self.assertEqual(shapes["VCK-1200"][7], 0)
        self.assertLess(shapes["VCK-1200"][3], shapes["VCK-1200"][2])
        self.assertGreater(shapes["VCK-2400"][3], shapes["VCK-2400"][2])
        for code in range(120, 130):
            lengths = sorted(len(s) for s in shapes.values() if s[0] == code)
            self.assertEqual(len(lengths), 2, code)
            self.assertLess(lengths[0], lengths[1], code)
        self.assertEqual({s[0] for s in shapes.values() if len(s) == 1}, {108, 134, 161, 184})

    def test_labels(self):
        ids = {r.oid for r in self.records}
        for oid in ("Arvena Lux 1 1200", "Arvena Lux 2 2400", "QTS-2+6+UV", "QTS-7+1+UV", "QTS-8+UV",
                    "QTS-8+UV-02", "QTS-8"):
            self.assertIn(oid, ids)

    def test_models(self):
        models = {r.oid for r in self.db.of_class("SVD")}
        self.assertEqual(models, set(sample.MODEL_IDS))
        for fam in self.records:
            if fam.get(1150) != [2]:
                continue
            for m in fam.get(1604):
                rec = self.db.find(fam.cls, m)
                self.assertIn(rec.get(1525) or fam.get(1525), models, rec)
        for rec in self.db.of_class("SVD"):
            self.assertTrue(rec.model.startswith("sculvo 1\n"), rec)
        self.assertTrue(any("texture=" in r.model for r in self.db.of_class("SVD")))
        self.assertEqual(self.db.find("OTP", "HMU-2500").get(1525), "SV-HOOD-ISLAND")

    def test_hood_models_take_the_hood_parameters(self):
        names = ("L", "W", "H", "CPH", "LOG", "TYP", "XYI", "DI", "LI", "W1", "W2", "W3", "W4",
                 "CP1", "CP2", "CP3", "CP4", "cat")
        for model_id in sample.MODEL_IDS[:5]:
            text = self.db.find("SVD", model_id).model
            for name in names:
                self.assertIn("param %s =" % name, text, (model_id, name))
        for model_id in sample.MODEL_IDS[5:7]:
            for name in ("HI", "LEN", "B", "cat"):
                self.assertIn("param %s =" % name, self.db.find("SVD", model_id).model)
        for model_id in sample.MODEL_IDS[7:]:
            for name in ("D", "cat"):
                self.assertIn("param %s =" % name, self.db.find("SVD", model_id).model)

    def test_dictionary_symbols(self):
        self.assertEqual(sample.SYMBOLS["ASD"], "dSupplyType")
        self.assertEqual(sample.SYMBOLS["AED"], "dExtractType")
        for cls in ("OTP", "110"):
            self.assertFalse(sample.SYMBOLS[cls].startswith(rules.DEVICE_SYMBOL_PREFIXES), cls)
        self.assertTrue(all(len(s) <= 24 for s in sample.SYMBOLS.values()))


class FixtureTest(unittest.TestCase):
    def test_walk_limit_hides_the_last_family(self):
        db = fixtures.build("walk-1001")
        self.assertGreater(len(db), rules.WALK_LIMIT)
        families = {f for f, _m in rules.get_list(db, 8, 1)}
        self.assertEqual(families, {"HMA-*", "HMY-*"})

    def test_header_variants(self):
        cases = {"hdr-vendor-lower": ("kerlo", [2]), "hdr-vendor-blank": ("Kerlo ", [2]),
                 "hdr-vendor-missing": (None, [2]), "hdr-charset-utf8": ("Kerlo", [1]),
                 "hdr-charset-5": ("Kerlo", [5]), "hdr-charset-missing": ("Kerlo", None)}
        for name, (vendor, charset) in cases.items():
            head = fixtures.build(name).find("000", "FILEHEADER")
            self.assertEqual(head.get(1503), vendor, name)
            self.assertEqual(head.get(1049), charset, name)

    def test_member_list_kinds(self):
        db = fixtures.build("member-lists")
        kinds = {r.oid: r.get(1150) for r in db.records()}
        self.assertEqual(kinds["X0-NOKIND"], None)
        self.assertEqual(kinds["X1-*-200"], [1])
        self.assertEqual(kinds["XN-NEGATIVE"], [-1])
        self.assertIsNone(db.find("ASD", "X2-MISSING"))
        self.assertIn("X2-MISSING", db.find("ASD", "X2-*").get(1604))

    def test_overlong_arrays(self):
        rec = fixtures.build("overlong-arrays").find("ASD", "OL-DAMPER")
        self.assertEqual((len(rec.get(1652)), len(rec.get(1653)), len(rec.get(1659))), (21, 61, 11))

    def test_calculation_only_classes_store_static_pressures(self):
        db = fixtures.build("calc-classes")
        for cls in ("AEX", "AOD", "CCB", "110"):
            recs = db.of_class(cls)
            self.assertTrue(recs, cls)
            self.assertLess(recs[0].get(1650)[0][0], 100, cls)

    def test_every_fixture_writes_and_the_silencer_dictionary_differs(self):
        for name in fixtures.FIXTURES:
            text = writer.database_source(fixtures.build(name), symbols=fixtures.SYMBOLS[name])
            self.assertIn("class ASD ", text)
        self.assertEqual(fixtures.SYMBOLS["Tarnzvd-silencer"]["ASD"], "dSilencerType")


class BuiltFilesTest(unittest.TestCase):
    """The files of the build hold what the generator made."""

    def setUp(self):
        if not BUILT:
            self.skipTest("no build folder given")

    def dump(self, path):
        out = subprocess.run(BUILT["zvdtool"] + ["dump", path], check=True, capture_output=True)
        return out.stdout.decode("latin-1")

    def record_keys(self, text):
        """(class, id bytes) of every record line of a dump."""
        keys = []
        for line in text.split("\n"):
            if line.startswith("record "):
                cls, quoted = line[7:10], line[11:]
                keys.append((cls, unquote(quoted)))
        return keys

    def test_sample_and_dictionary(self):
        text = self.dump(os.path.join(BUILT["bin"], "Kerlo_17a.zvd"))
        expected = [(r.cls, encode_id(r.oid)) for r in sample.build().records()]
        self.assertEqual(self.record_keys(text), expected)
        wlx = self.dump(os.path.join(BUILT["bin"], "Tarnzvd.wlx"))
        for cls, symbol in sample.SYMBOLS.items():
            self.assertIn("class %s %s" % (cls, symbol), wlx)

    def test_fixtures(self):
        for name, (_fn, outputs) in fixtures.FIXTURES.items():
            path = os.path.join(BUILT["bin"], "fixtures", "%s.%s" % (name, outputs))
            text = self.dump(path)
            if outputs == "zvd":
                expected = [(r.cls, encode_id(r.oid)) for r in fixtures.build(name).records()]
                self.assertEqual(self.record_keys(text), expected, name)
            else:
                for cls, symbol in fixtures.SYMBOLS[name].items():
                    self.assertIn("class %s %s" % (cls, symbol), text)


if __name__ == "__main__":
    args = sys.argv[1:]
    if args[:1] == ["--built"]:
        BUILT["bin"] = args[1]
        BUILT["zvdtool"] = args[3:] if args[2:3] == ["--zvdtool"] else []
        args = []
    unittest.main(argv=[sys.argv[0]] + args, verbosity=1)

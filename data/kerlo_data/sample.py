"""The sample database Kerlo_17a.zvd and its dictionary Tarnzvd.wlx."""

import os

from . import extract, hoods, lights, supply
from .records import Database

NAME = "Kerlo_17a"
VERSION = "17a"
DATE = "2024-08-02"
CHARSET_ANSI = 2

MODELS_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "models")

MODEL_IDS = (
    "SV-HOOD-WALL", "SV-HOOD-ISLAND", "SV-HOOD-COMPACT", "SV-CEIL-MODULE", "SV-CEIL-COMPACT",
    "SV-LIGHT-RECESSED", "SV-LIGHT-PENDANT",
    "SV-DIFF-ROUND", "SV-DIFF-SQUARE", "SV-GRILLE", "SV-PLENUM", "SV-VALVE", "SV-DISPL",
    "SV-PANEL", "SV-UV-MODULE", "SV-ACCESSORY",
)

# Class id -> class symbol of the dictionary.
SYMBOLS = {
    "000": "dFileHeader",
    "110": "dLightType",
    "AED": "dExtractType",
    "AEX": "dExhaustType",
    "AOD": "dOutdoorType",
    "ASD": "dSupplyType",
    "CCB": "dChilledBeamType",
    "OTP": "dHoodType",
    "SVD": "dModelType",
}


def model_path(model_id):
    return os.path.join(MODELS_DIR, model_id + ".svm")


def read_model(model_id):
    with open(model_path(model_id), "r", encoding="ascii") as f:
        return f.read()


def add_header(db, vendor="Kerlo", charset=CHARSET_ANSI):
    head = db.new("000", "FILEHEADER")
    if charset is not None:
        head.set(1049, [charset])
    if vendor is not None:
        head.set(1503, vendor)
    head.set(1040, VERSION)
    head.set(1041, DATE)
    return head


def add_models(db, model_ids=MODEL_IDS):
    for model_id in model_ids:
        rec = db.new("SVD", model_id)
        rec.model = read_model(model_id)


def build():
    db = Database(NAME)
    add_header(db)
    hoods.build(db)
    lights.build(db)
    supply.build(db)
    extract.build(db)
    add_models(db)
    return db

"""Element layout and maximum element count of every attribute the data use.

Layouts use the dictionary's notation: comma-separated fields (i16, f32,
u8[8], char[6], id = a raw 30-byte blank-padded object id) or "text" (one
NUL-terminated text, counted in bytes with its NUL). Maximum counts are what
the readers' buffers hold; None = no limit of the reader (texts: the byte
count the reader accepts, NUL included).
"""

DUCT = "i16,i16,i16,f32,f32,f32,f32"      # 1650: code, width/diameter, height, qvmin, qvmax, dpmin, dpmax
OLD_DUCT = "i16,i16,f32,f32,f32,f32"      # 1649: code, diameter, qvmin, qvmax, dpmin, dpmax (kPa)
LIMITS = "f32,f32,f32,f32"                # 1658: qvmin, qvmax, dp at qvmin, dp at qvmax
POINT = "f32,f32"                         # qv, dp
SOUND_ROW = "f32,f32,u8[8]"               # qv, dp, Lw 63 Hz .. 8 kHz
PARAM_ROW = "char[6],f32,i16,i16,f32"     # value, k, dLw, dAtt, throw factor

# number: (layout, maximum count or None)
ATTRIBUTES = {
    1040: ("text", None),       # header: data version (informative)
    1041: ("text", None),       # header: data date (informative)
    1049: ("i16", 1),           # header: charset
    1102: ("i16", 80),          # oldest duct size: first value = diameter
    1110: ("i16", 50),          # shape data: code, then measures in mm
    1150: ("i16", 1),           # family kind
    1302: ("f32", 1),           # size exponent for sound
    1501: ("text", None),       # product code, last fallback
    1503: ("text", 99),         # vendor / manufacturer
    1505: ("text", 32),         # product code shown in the dialogs
    1507: ("text", 1024),       # model parameters of the record
    1511: ("text", 200),        # product-code template
    1513: ("text", 80),         # installation definition
    1514: ("text", 80),         # parameter names
    1525: ("text", 31),         # model id
    1529: ("text", 512),        # dialog filter (hood type)
    1550: ("text", 256),        # exclusion text
    1562: ("text", 80),         # default-market product code (UTF-8)
    1604: ("id", None),         # members of a kind-2 family
    1649: (OLD_DUCT, 1),
    1650: (DUCT, 1),
    1651: (POINT, 1),           # reference point
    1652: ("f32,f32,f32", 20),  # damper curves: position, qv, dp
    1653: (SOUND_ROW, 60),
    1654: ("u8[8]", 1),         # attenuation per band
    1655: ("f32,u8[8]", 10),    # attenuation rows: key, per band
    1657: (POINT, 20),          # pressure points
    1658: (LIMITS, 1),
    1659: (POINT, 10),          # throw: qv, L0.2
    1660: ("char[6],f32,f32", 30),  # keyed throw
    1661: (PARAM_ROW, 20),
    1662: (PARAM_ROW, 20),
    1666: ("f32,f32,f32", 20),  # fan curve
    1669: ("text", 31),         # alternative model id
    1670: ("i16", 2),
    1671: ("f32", 2),
    8529: ("text", None),       # web link, default market
}

# Market texts: product code 9500-9533, description 9550-9594, web link 8500-8533.
for _n in list(range(8500, 8534)) + list(range(9500, 9534)) + list(range(9550, 9595)):
    ATTRIBUTES.setdefault(_n, ("text", None))

# Attributes whose texts are UTF-8 whatever the database charset.
UTF8_TEXTS = {1562, 1674} | set(range(8520, 8529)) | set(range(8530, 8534)) \
    | set(range(9520, 9529)) | set(range(9530, 9534)) | set(range(9569, 9575)) \
    | set(range(9590, 9595))


def layout_of(number):
    return ATTRIBUTES[number][0]


def max_count(number):
    return ATTRIBUTES[number][1]

// What the product lists read from one product record: its airflow limits
// and free duct area, its product code, and the exclusion test on a text.
#pragma once

#include <Velmo640.h>

#include <stdint.h>

// Product record attributes read here.
enum {
  ATT_FAMILY_KIND = 1150,    // i16; 2 = family with an explicit member list
  ATT_PRODUCT_CODE = 1505,   // text
  ATT_FILTER = 1529,         // text: decimal hood type the family belongs to
  ATT_EXCLUSION = 1550,      // text: the vendor word in it keeps the product out
  ATT_DUCT = 1650,           // 22 bytes: i16 type, i16 width/diameter, i16 height, f32 x4 limits
  ATT_AIRFLOW_LIMITS = 1658  // f32 x4: lowest and highest airflow, pressures at both ends
};

// The record's airflow limits from attribute 1658, completed from the duct
// record 1650 (limits when 1658 is missing, pressures when 1658 has none),
// and the duct's free area in mm2 (circular: pi * (diameter / 2)^2 with an
// integer radius; rectangular: width * height) when 1650 is present. Every
// output may be NULL; an output without data is left as it was. False only
// when the record has neither attribute.
bool GetAirflowLimits(xvdb db, xvrec rec, float* lowestAirflow, float* highestAirflow, float* lowPressure,
                      float* highPressure, float* freeArea);

// The record's product code (attribute 1505, else its object id), trailing
// blanks removed, into buffer: at most bufferLength - 1 characters, always
// terminated. *count gets the code attribute's element count (0 without it).
// A buffer shorter than 32 bytes is reported as a warning (codes and ids can
// be longer) and used anyway. 0, or -1 (reported) for a NULL count or buffer.
int GetProductCode(xvdb db, xvrec rec, int16_t* count, char* buffer, int16_t bufferLength);

// True when text is empty or does not contain word, compared in lower case
// over the first 255 characters of each.
bool IsWordAbsent(const char* text, const char* word);

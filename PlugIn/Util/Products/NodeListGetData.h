// The offer of a product dialog: the products of one kind in the open product
// database, as product rows (NodeListData.h) and the combo box's items
// (ComboListData.h), both rebuilt by every call.
#pragma once

#include "ComboListData.h"
#include "NodeListData.h"

#include <Velmo640.h>

// Product kinds and the record class of each.
enum {
  PRODUCT_KIND_SUPPLY = 1,   // "ASD"
  PRODUCT_KIND_EXTRACT = 2,  // "AED"
  PRODUCT_KIND_LIGHT = 4,    // "110"
  PRODUCT_KIND_HOOD = 8      // "OTP"
};

// Records a walk visits at most: the first and this many more.
enum { PRODUCT_LIST_WALK_LIMIT = 1000 };

// The record class of a kind, or NULL for any other value (also sums of kinds).
const char* ProductKindClass(int kind);

// Walks the database in key order (at most 1001 records) and lists the members
// of every family that has an explicit member list (1150 = 2), no vendor word
// in its exclusion text, the hood type filter in 1529 (when filter > 0), the
// kind's class and, when airflow is not empty, limits that bracket that
// airflow (l/s). A member is listed when its record exists (else a warning),
// it has no vendor word in its own exclusion text and, with the airflow
// filter, its own limits bracket the airflow. Each member gives a row and a
// combo item (value: the row's index, text: the product code). *selection is
// set to 0 when it does not index a row. 0, or -1 when rows, items or
// selection is NULL (nothing is changed then).
int GetList(xvdb db, int kind, int filter, const char* airflow, NodeListData** rows, ComboListData** items,
            float* selection);

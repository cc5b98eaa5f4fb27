// The product lists the dialogs offer, found in a database the way the product
// lists find them (walk of at most 1001 records, listed families of kind 2 with
// the dialog's hood type and no vendor word in their exclusion text, members
// through the calculation library's member lists, optional airflow filter).
#pragma once

#include <string>
#include <vector>

#include "Velmo640.h"

namespace datatest {

struct Row {
  std::string familyId;
  std::string memberId;
  std::string classId;
};

// Product kind: 1 supply (ASD), 2 extract (AED), 4 lights (110), 8 hoods (OTP).
// airflow < 0: no airflow filter.
std::vector<Row> ListProducts(xvdb db, int kind, int hoodType, float airflow = -1.0f);

// The airflow limits of a record: 1658 first, 1650 for what 1658 lacks; false
// when it has neither.
bool AirflowLimits(xvdb db, xvrec rec, float limits[4]);

}  // namespace datatest

#include "KerloAppSettings.h"

#include "PRegistryApp.h"
#include "TextFunctions.h"

#include <math.h>
#include <stdint.h>
#include <string.h>

namespace {

// The values a setting may hold; anything else reads as its default.
struct Domain {
  double minimum, maximum;
};
const Domain kDatabaseTypes = {KERLO_DB_LOCAL, KERLO_DB_INTERNET};
const Domain kHoodTypes = {1, 2};        // "Hood", "Ventilated ceiling"
const Domain kSides = {0, 4};            // none, North, West, East, South
const Domain kRowIndexes = {0, 1000};    // the lists hold at most 1001 rows
const Domain kInstallations = {0, 2};    // none, recessed, pendant
// A number typed into a 7-character field, as the dialogs write it back.
const Domain kTyped = {-999999, 9999999};

// The table: each call names one value, its field, its default and, for
// numbers, its domain.
template <class App, class Visitor>
void VisitSettings(App& app, Visitor& v, const char* pathDefault) {
  v.Dword("DatabaseType", app.DatabaseType, 1, kDatabaseTypes);
  v.Text("TK_DB_Name", app.TK_DB_Name, pathDefault);
  v.Text("TK_DB_Local_Name", app.TK_DB_Local_Name, pathDefault);
  v.Text("TK_DB_Internet_Name", app.TK_DB_Internet_Name, nullptr);
  v.Text("TK_DB_Internet_Name_src", app.TK_DB_Internet_Name_src, nullptr);
  v.Number("HoodLength_mm", app.HoodLength_mm, kTyped);
  v.Number("HoodWidth_mm", app.HoodWidth_mm, kTyped);
  v.Number("HoodIHeight_mm", app.HoodIHeight_mm, kTyped);
  v.Number("HoodHeightOfTop_mm", app.HoodHeightOfTop_mm, kTyped);
  v.Number("HoodHeightOfBottom_mm", app.HoodHeightOfBottom_mm, kTyped);
  v.Number("IHeightCoverBoard_mm", app.IHeightCoverBoard_mm, kTyped);
  v.Float("IHoodType", app.IHoodType, 1, kHoodTypes);
  v.Float("IHoodID", app.IHoodID, 0, kRowIndexes);
  v.Float("IDeviceID", app.IDeviceID, 0, kRowIndexes);
  v.Float("ILightID", app.ILightID, 0, kRowIndexes);
  v.Dword("Indentation", app.Indentation, 1, kSides);
  v.Flag("VisibleLogo", app.VisibleLogo);
  v.Flag("VisibleNorth", app.VisibleNorth);
  v.Flag("VisibleCoverBoardNorth", app.VisibleCoverBoardNorth);
  v.Number("StartingNorth_mm", app.StartingNorth_mm, kTyped);
  v.Number("LengthNorth_mm", app.LengthNorth_mm, kTyped);
  v.Number("WidthNorth_mm", app.WidthNorth_mm, kTyped);
  v.Flag("VisibleSouth", app.VisibleSouth);
  v.Flag("VisibleCoverBoardSouth", app.VisibleCoverBoardSouth);
  v.Number("StartingSouth_mm", app.StartingSouth_mm, kTyped);
  v.Number("LengthSouth_mm", app.LengthSouth_mm, kTyped);
  v.Number("WidthSouth_mm", app.WidthSouth_mm, kTyped);
  v.Flag("VisibleWest", app.VisibleWest);
  v.Flag("VisibleCoverBoardWest", app.VisibleCoverBoardWest);
  v.Number("StartingWest_mm", app.StartingWest_mm, kTyped);
  v.Number("LengthWest_mm", app.LengthWest_mm, kTyped);
  v.Number("WidthWest_mm", app.WidthWest_mm, kTyped);
  v.Flag("VisibleEast", app.VisibleEast);
  v.Flag("VisibleCoverBoardEast", app.VisibleCoverBoardEast);
  v.Number("StartingEast_mm", app.StartingEast_mm, kTyped);
  v.Number("LengthEast_mm", app.LengthEast_mm, kTyped);
  v.Number("WidthEast_mm", app.WidthEast_mm, kTyped);
  v.Number("IAirFlow_ls", app.IAirFlow_ls, kTyped);
  v.Number("IAirFlow_m3h", app.IAirFlow_m3h, kTyped);
  v.Float("IInstallationID", app.IInstallationID, 0, kInstallations);
}

bool Within(double value, const Domain& domain) { return value >= domain.minimum && value <= domain.maximum; }

class Reader {
public:
  explicit Reader(PRegistryApp& store) : store_(store) {}
  void Dword(const char* name, unsigned& field, DWORD def, const Domain& domain) { field = Read(name, def, domain); }
  void Float(const char* name, float& field, DWORD def, const Domain& domain) {
    field = static_cast<float>(Read(name, def, domain));
  }
  void Flag(const char* name, uint8_t& field) {
    // Written as 0 or 1; anything else is not ours and reads as the default.
    field = Read(name, 1, Domain{0, 1}) != 0 ? 1 : 0;
  }
  // def NULL: a missing value leaves the field as it is.
  template <size_t N>
  void Text(const char* name, char (&field)[N], const char* def) {
    char buffer[N];
    const char* keep = def ? def : field;
    size_t n = strnlen(keep, N - 1);
    memcpy(buffer, keep, n);
    buffer[n] = 0;
    std::string fallback(buffer);  // the default must not live in the buffer read into
    store_.GetStringValue(name, buffer, static_cast<int>(N), fallback.c_str());
    buffer[N - 1] = 0;
    memcpy(field, buffer, N);
  }
  // A number as typed: empty, or a plain number within the domain; anything
  // else ("abc", "nan", "-1e300") reads as the default "".
  template <size_t N>
  void Number(const char* name, char (&field)[N], const Domain& domain) {
    Text(name, field, "");
    double value = 0;
    if (field[0] && !(ReadPlainNumber(field, &value) && Within(value, domain))) field[0] = 0;
  }

private:
  DWORD Read(const char* name, DWORD def, const Domain& domain) {
    DWORD value = def;
    store_.GetDWORDValue(name, value, def);
    return Within(value, domain) ? value : def;
  }

  PRegistryApp& store_;
};

class Writer {
public:
  explicit Writer(PRegistryApp& store) : store_(store) {}
  void Dword(const char* name, unsigned field, DWORD, const Domain&) { store_.SetDWORDValue(name, field); }
  void Float(const char* name, float field, DWORD, const Domain&) {
    store_.SetDWORDValue(name, FloatSettingToDword(field));
  }
  void Flag(const char* name, uint8_t field) { store_.SetDWORDValue(name, field ? 1 : 0); }
  template <size_t N>
  void Text(const char* name, const char (&field)[N], const char*) {
    std::string text(field, strnlen(field, N));
    store_.SetStringValue(name, text.c_str());
  }
  template <size_t N>
  void Number(const char* name, const char (&field)[N], const Domain&) {
    Text(name, field, "");
  }

private:
  PRegistryApp& store_;
};

}  // namespace

DWORD FloatSettingToDword(float value) {
  double v = value;
  int64_t whole;
  if (isnan(v))
    whole = 0;
  else if (v >= 9223372036854775807.0)
    whole = INT64_MAX;
  else if (v <= -9223372036854775808.0)
    whole = INT64_MIN;
  else
    whole = static_cast<int64_t>(v);  // truncates toward zero
  return static_cast<DWORD>(static_cast<uint64_t>(whole) & 0xFFFFFFFFu);
}

void ReadKerloSettings(PRegistryApp& store, KerloApp& app, const char* pathDefault) {
  Reader reader(store);
  VisitSettings(app, reader, pathDefault ? pathDefault : "");
}

void WriteKerloSettings(PRegistryApp& store, const KerloApp& app) {
  Writer writer(store);
  VisitSettings(app, writer, "");
}

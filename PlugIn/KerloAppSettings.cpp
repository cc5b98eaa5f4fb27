#include "KerloAppSettings.h"

#include "PRegistryApp.h"

#include <math.h>
#include <stdint.h>
#include <string.h>

namespace {

// The table: each call names one value, its field and its default.
template <class App, class Visitor>
void VisitSettings(App& app, Visitor& v, const char* pathDefault) {
  v.Dword("DatabaseType", app.DatabaseType, 1);
  v.Text("TK_DB_Name", app.TK_DB_Name, pathDefault);
  v.Text("TK_DB_Local_Name", app.TK_DB_Local_Name, pathDefault);
  v.Text("TK_DB_Internet_Name", app.TK_DB_Internet_Name, nullptr);
  v.Text("TK_DB_Internet_Name_src", app.TK_DB_Internet_Name_src, nullptr);
  v.Text("HoodLength_mm", app.HoodLength_mm, "");
  v.Text("HoodWidth_mm", app.HoodWidth_mm, "");
  v.Text("HoodIHeight_mm", app.HoodIHeight_mm, "");
  v.Text("HoodHeightOfTop_mm", app.HoodHeightOfTop_mm, "");
  v.Text("HoodHeightOfBottom_mm", app.HoodHeightOfBottom_mm, "");
  v.Text("IHeightCoverBoard_mm", app.IHeightCoverBoard_mm, "");
  v.Float("IHoodType", app.IHoodType, 1);
  v.Float("IHoodID", app.IHoodID, 0);
  v.Float("IDeviceID", app.IDeviceID, 0);
  v.Float("ILightID", app.ILightID, 0);
  v.Dword("Indentation", app.Indentation, 1);
  v.Flag("VisibleLogo", app.VisibleLogo);
  v.Flag("VisibleNorth", app.VisibleNorth);
  v.Flag("VisibleCoverBoardNorth", app.VisibleCoverBoardNorth);
  v.Text("StartingNorth_mm", app.StartingNorth_mm, "");
  v.Text("LengthNorth_mm", app.LengthNorth_mm, "");
  v.Text("WidthNorth_mm", app.WidthNorth_mm, "");
  v.Flag("VisibleSouth", app.VisibleSouth);
  v.Flag("VisibleCoverBoardSouth", app.VisibleCoverBoardSouth);
  v.Text("StartingSouth_mm", app.StartingSouth_mm, "");
  v.Text("LengthSouth_mm", app.LengthSouth_mm, "");
  v.Text("WidthSouth_mm", app.WidthSouth_mm, "");
  v.Flag("VisibleWest", app.VisibleWest);
  v.Flag("VisibleCoverBoardWest", app.VisibleCoverBoardWest);
  v.Text("StartingWest_mm", app.StartingWest_mm, "");
  v.Text("LengthWest_mm", app.LengthWest_mm, "");
  v.Text("WidthWest_mm", app.WidthWest_mm, "");
  v.Flag("VisibleEast", app.VisibleEast);
  v.Flag("VisibleCoverBoardEast", app.VisibleCoverBoardEast);
  v.Text("StartingEast_mm", app.StartingEast_mm, "");
  v.Text("LengthEast_mm", app.LengthEast_mm, "");
  v.Text("WidthEast_mm", app.WidthEast_mm, "");
  v.Text("IAirFlow_ls", app.IAirFlow_ls, "");
  v.Text("IAirFlow_m3h", app.IAirFlow_m3h, "");
  v.Float("IInstallationID", app.IInstallationID, 0);
}

class Reader {
public:
  explicit Reader(PRegistryApp& store) : store_(store) {}
  void Dword(const char* name, unsigned& field, DWORD def) {
    DWORD value = def;
    store_.GetDWORDValue(name, value, def);
    field = value;
  }
  void Float(const char* name, float& field, DWORD def) {
    DWORD value = def;
    store_.GetDWORDValue(name, value, def);
    field = static_cast<float>(value);
  }
  void Flag(const char* name, uint8_t& field) {
    DWORD value = 1;
    store_.GetDWORDValue(name, value, 1);
    field = value != 0 ? 1 : 0;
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

private:
  PRegistryApp& store_;
};

class Writer {
public:
  explicit Writer(PRegistryApp& store) : store_(store) {}
  void Dword(const char* name, unsigned field, DWORD) { store_.SetDWORDValue(name, field); }
  void Float(const char* name, float field, DWORD) { store_.SetDWORDValue(name, FloatSettingToDword(field)); }
  void Flag(const char* name, uint8_t field) { store_.SetDWORDValue(name, field ? 1 : 0); }
  template <size_t N>
  void Text(const char* name, const char (&field)[N], const char*) {
    std::string text(field, strnlen(field, N));
    store_.SetStringValue(name, text.c_str());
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

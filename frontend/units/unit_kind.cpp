/*
 * Maps each UnitKind to its value_tag text through one table that both lookups scan.
 */
#include "units/unit_kind.h"

#include <iterator>

namespace {

struct KindName {
  UnitKind kind;
  const char* text;
};

constexpr KindName kKindNames[] = {
    {UnitKind::none, "0"},           {UnitKind::temperature, "temperature"},
    {UnitKind::length, "length"},    {UnitKind::area, "area"},
    {UnitKind::sensible_heat, "sh"}, {UnitKind::latent_heat, "lh"},
    {UnitKind::fan_heat, "heat"},    {UnitKind::rate_basis, "rate"},
};
// The assert checks only the count, so each new kind needs its row added.
static_assert(std::size(kKindNames) == static_cast<std::size_t>(UnitKind::rate_basis) + 1,
              "every kind has its text");

}  // namespace

// Comparison is exact and case-sensitive, so "Area" or " area" gives nothing.
std::optional<UnitKind> parse_unit_kind(const QString& text) {
  for (const KindName& k : kKindNames)
    if (text == QLatin1String(k.text)) return k.kind;
  return std::nullopt;
}

QString unit_kind_text(UnitKind kind) {
  for (const KindName& k : kKindNames)
    if (k.kind == kind) return QString::fromLatin1(k.text);
  return {};
}

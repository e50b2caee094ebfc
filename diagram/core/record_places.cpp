#include "diagram/core/record_places.h"

RecordPlaces first_record_places(const PseudoTable& table) {
  RecordPlaces places;
  places.reserve(table.size());
  // emplace keeps the place of a name already there.
  for (size_t i = 0; i < table.size(); ++i) places.emplace(table[i].name, i);
  return places;
}

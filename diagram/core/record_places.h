// Where each record of a pseudo table stands, by name, for those that look
// records up by name many times (the drawer, the tracing of free circuits, the
// nesting check) rather than search the table each time.
#pragma once
#include <string>
#include <unordered_map>

#include "solver/solver.h"

// The place of the first record of each name: where a search of the table
// from its start stops. A name met again later keeps its first place.
using RecordPlaces = std::unordered_map<std::string, size_t>;
RecordPlaces first_record_places(const PseudoTable& table);

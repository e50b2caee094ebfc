#include "model/component_fields.h"

#include <gtest/gtest.h>

#include <set>

#include "base/gbk.h"
#include "model/catalogue.h"
#include "platform/random.h"

namespace {

TEST(ComponentFields, OneRowPerKindForEveryKindThatCanBePlaced) {
  std::set<std::string> kinds;
  for (const ComponentFields& row : kComponentFields)
    EXPECT_TRUE(kinds.insert(row.kind).second) << "twice: " << to_utf8(row.kind);
  for (const CatalogueEntry& e : catalogue()) EXPECT_EQ(kinds.count(e.kind), 1u) << to_utf8(e.kind);
  // The single-range meters come from the double-range ones by a change of kind.
  EXPECT_EQ(kinds.size(), catalogue().size() + 2);
  EXPECT_NE(component_fields("流表单"), nullptr);
  EXPECT_NE(component_fields("压表单"), nullptr);
  EXPECT_EQ(component_fields("导线"), nullptr);
}

// A field the catalogue fills for a new part is one the table names for its
// kind: whatever a kind starts with means something.
TEST(ComponentFields, EveryFieldANewPartIsGivenIsNamed) {
  for (int zeroing = 0; zeroing <= 1; ++zeroing) {
    for (const CatalogueEntry& e : catalogue()) {
      init_global_data();
      prefs.meters_need_zeroing = zeroing;
      seed_random(3);
      Component c;
      init_component_record(e.kind, experiment.components, 1, 1, 10, 10, c);
      const ComponentFields* row = component_fields(e.kind);
      ASSERT_NE(row, nullptr) << to_utf8(e.kind);
      SCOPED_TRACE(to_utf8(e.kind));
      if (c.state != 0) {
        EXPECT_STRNE(row->state, "");
      }
      if (c.aux_state != 0) {
        EXPECT_STRNE(row->aux_state, "");
      }
      const double params[5] = {c.param1, c.param2, c.param3, c.param4, c.param5};
      for (int k = 0; k < 5; ++k) {
        if (params[k] != 0) {
          EXPECT_STRNE(row->param[k], "") << "param" << k + 1;
        }
      }
    }
  }
}

}  // namespace

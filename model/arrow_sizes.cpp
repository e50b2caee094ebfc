#include "model/arrow_sizes.h"

int arrow_shaft_limit(int blade) {
  int half = blade >= 0 ? blade / 2 : -((-blade + 1) / 2);
  return half - 3;
}

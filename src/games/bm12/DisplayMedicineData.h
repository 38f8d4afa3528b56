#pragma once

#include "framework/games/Picture.h"

namespace Games::BM12 {

// One row's medicine: the bowl position it stands above (0 to 4) and its picture.
struct DisplayMedicineData {
    int pos = 0;
    Common::Picture sprite;
};

} // namespace Games::BM12

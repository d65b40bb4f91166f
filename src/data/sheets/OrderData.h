#pragma once

namespace Kavendro::Statics {

/// One facility in a stage's facility order, with the staff kind it uses.
class OrderData {
public:
    int Order = 0;
    int ObjectId = 0;
    int ChrarterType = 0;
};

}  // namespace Kavendro::Statics

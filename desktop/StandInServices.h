#pragma once

#include <memory>
#include <thread>

namespace desktop {

class StandInServer;

/// Local stand-ins for the web services, on a free loopback port: each service whose address is not among the host's
/// settings is pointed here. They answer the least that lets play go on, and no money is involved.
///
/// The coupon balance is kept in the writable folder and starts at the setting "startingCoupons".
class StandInServices {
public:
    /// The settings and the writable folder must be in place. Throws `std::runtime_error` when no port can be had.
    StandInServices();
    ~StandInServices();

private:
    std::unique_ptr<StandInServer> server_;
    std::thread listener_;
};

}  // namespace desktop

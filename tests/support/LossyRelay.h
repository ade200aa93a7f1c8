#pragma once

#include <memory>

namespace kestrune {

/// How bad a line is, each way.
struct LineQuality {
    double delay = 0.08;   ///< seconds
    double jitter = 0.02;  ///< seconds, more or less
    double loss = 0.05;    ///< share of the packets
};

/// Stands in for a loopback server on a port of its own: UDP goes through delayed and thinned out, TCP as it is.
/// To both ends, destroying it looks like the other being killed.
class LossyRelay {
public:
    explicit LossyRelay(int serverPort, LineQuality quality = {});
    ~LossyRelay();

    int Port() const;

private:
    class Pump;
    std::unique_ptr<Pump> pump_;
};

}  // namespace kestrune

// AdRequest: what a load of the first advert service asks for. The only
// thing the game sets is the list of test devices: a request that names
// any gets a test advert (the simulated service marks it so).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tw::ads {

class AdRequest {
public:
    class Builder {
    public:
        Builder& AddTestDevice(std::string deviceId) {
            testDevices_.push_back(std::move(deviceId));
            return *this;
        }
        AdRequest Build() const { return AdRequest(testDevices_); }

    private:
        std::vector<std::string> testDevices_;
    };

    const std::vector<std::string>& TestDevices() const { return testDevices_; }
    bool IsTestRequest() const { return !testDevices_.empty(); }

private:
    explicit AdRequest(std::vector<std::string> testDevices) : testDevices_(std::move(testDevices)) {}
    std::vector<std::string> testDevices_;
};

}  // namespace tw::ads

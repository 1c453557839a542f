// The application preferences suite: integers under (prefix, key), kept from one start of the
// host to the next.
#pragma once

#include <cstdint>
#include <string>

namespace hostapi {

class PreferencesSuite {
  public:
    // False when nothing is stored under the pair; value is then left as it was.
    virtual bool getIntegerPreference(const std::string& prefix, const std::string& key,
                                      std::int32_t& value) = 0;
    // False when the host could not keep the value.
    virtual bool putIntegerPreference(const std::string& prefix, const std::string& key,
                                      std::int32_t value) = 0;

  protected:
    virtual ~PreferencesSuite() = default;
};

}  // namespace hostapi

// The empty base of every event payload record. Handlers declared on it receive any record and
// convert it to the one they expect (a wrong record fails the conversion with std::bad_cast).
#pragma once

namespace rw {

struct EventArgs {
    virtual ~EventArgs() = default;
};

} // namespace rw

// A menu element with a notification marker that can be shown or hidden.
#pragma once

namespace rw {

class INotificatable {
public:
    virtual ~INotificatable() = default;
    virtual void ChangeNotification(bool visibility) = 0;
};

} // namespace rw

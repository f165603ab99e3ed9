// A label that shows its text in the chosen language again when the language changes.
#pragma once

namespace rw {

class ITextable {
public:
    virtual ~ITextable() = default;
    virtual void SetTextLanguage() = 0;
};

} // namespace rw

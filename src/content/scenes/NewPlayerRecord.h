// The values a new player's save record starts with, before anything stored is read over them.
#pragma once

namespace rw {
struct SaveRecord;
}

namespace content {

void FillNewPlayerRecord(rw::SaveRecord& record);

} // namespace content

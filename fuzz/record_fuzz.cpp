// The player record's text (PlayerData::FromJson): any text reads without a
// crash, and a record read from it and written again reads back the same.
#include <string>

#include "data/PlayerData.h"
#include "fuzz_support.h"
#include "platform/core/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tw::Log::SetEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    PlayerData record;
    std::string problem;
    if (!PlayerData::FromJson(fuzz::Text(data, size), record, problem)) return 0;
    PlayerData again;
    if (!PlayerData::FromJson(record.ToJson(), again, problem))
        fuzz::Fail(("a written record is refused: " + problem).c_str());
    if (!(again == record)) fuzz::Fail("a written record reads back otherwise");
    return 0;
}

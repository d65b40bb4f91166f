#pragma once
// Localised texts by key, one column per language. Declared, not loaded.

#include <string>

#include "data/Data.h"
#include "engine/compat/Record.h"

namespace Kavendro::Statics {

class Locale : public Data {
public:
    std::string en;
    std::string zh_simp;
    std::string zh_trad;
    std::string ja;
    std::string ko;
    std::string de;
    std::string fr;
    std::string es;
    std::string po;
    std::string ar;
    std::string it;
    std::string tu;
    std::string th;
    std::string id_;
    std::string ru;
};

PRISON_RECORD(Locale, id, key, en, zh_simp, zh_trad, ja, ko, de, fr, es, po, ar, it, tu, th, id_, ru)

}  // namespace Kavendro::Statics

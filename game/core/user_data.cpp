#include "game/core/user_data.h"

#include <limits>

namespace game {

namespace {

using Json = nlohmann::json;

class TolerantReader {
public:
    TolerantReader(const Json& j, std::vector<std::string>* problems, std::string where)
        : j_(j), problems_(problems), where_(std::move(where)) {}

    void Bool(const char* name, bool& out) {
        const Json* v = Find(name);
        if (!v) return;
        if (v->is_boolean()) {
            out = v->get<bool>();
        } else {
            Problem(name, "is not true or false");
        }
    }

    void Int(const char* name, int& out) {
        const Json* v = Find(name);
        if (!v) return;
        if (v->is_number_integer() && v->get<int64_t>() >= std::numeric_limits<int>::min() &&
            v->get<int64_t>() <= std::numeric_limits<int>::max()) {
            out = v->get<int>();
        } else {
            Problem(name, "is not a whole number in range");
        }
    }

    const Json* Find(const char* name) {
        auto it = j_.find(name);
        if (it == j_.end()) {
            Problem(name, "is missing");
            return nullptr;
        }
        return &*it;
    }

    void Problem(const char* name, const char* what) {
        if (problems_) problems_->push_back(where_ + "." + name + " " + what + ": default used");
    }

private:
    const Json& j_;
    std::vector<std::string>* problems_;
    std::string where_;
};

}  // namespace

Json SetData::ToJson() const {
    return Json{{"audioOn", audioOn}, {"shakeOn", shakeOn}};
}

SetData SetData::FromJson(const Json& j, std::vector<std::string>* problems,
                          const std::string& where) {
    SetData data;
    if (!j.is_object()) {
        if (problems) problems->push_back(where + " is not an object: defaults used");
        return data;
    }
    TolerantReader read(j, problems, where);
    read.Bool("audioOn", data.audioOn);
    read.Bool("shakeOn", data.shakeOn);
    return data;
}

Json UserData::ToJson() const {
    return Json{{"setData", setData.ToJson()},      {"fightCount", fightCount},
                {"passLevelIndex", passLevelIndex}, {"insertADCount", insertADCount},
                {"extraFlag1", extraFlag1},         {"extraFlag2", extraFlag2},
                {"isFirstPlay", isFirstPlay}};
}

UserData UserData::FromJson(const Json& j, std::vector<std::string>* problems) {
    UserData data;
    if (!j.is_object()) {
        if (problems) problems->push_back("user data is not an object: a fresh one is used");
        return data;
    }
    TolerantReader read(j, problems, "userData");
    if (const Json* set = read.Find("setData"))
        data.setData = SetData::FromJson(*set, problems, "userData.setData");
    read.Int("fightCount", data.fightCount);
    read.Int("passLevelIndex", data.passLevelIndex);
    read.Int("insertADCount", data.insertADCount);
    read.Bool("extraFlag1", data.extraFlag1);
    read.Bool("extraFlag2", data.extraFlag2);
    read.Bool("isFirstPlay", data.isFirstPlay);
    return data;
}

}  // namespace game

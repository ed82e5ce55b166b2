#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/time.h"

// Shared test component that writes each hook it receives to a log.
struct CallLog {
    std::vector<std::string> entries;
    void Add(const std::string& e) { entries.push_back(e); }
    size_t CountOf(const std::string& e) const {
        size_t n = 0;
        for (const auto& x : entries) n += x == e;
        return n;
    }
};

class Recorder : public engine::Component {
public:
    // Where every recorder writes (set by the test before it creates recorders).
    inline static CallLog* log = nullptr;
    std::string id = "r";

    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }

private:
    void Add(const std::string& what) {
        if (log) log->Add(id + "." + what);
    }
};

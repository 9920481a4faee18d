#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine::testing {

// A component that writes each lifecycle call it gets into a shared journal as "<label> <call>".
class Recorder : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    std::string label;

protected:
    void Awake() override { Write("Awake"); }
    void OnEnable() override { Write("OnEnable"); }
    void Start() override { Write("Start"); }
    void Update() override { Write("Update"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationFocus(bool focused) override { Write(focused ? "Focus on" : "Focus off"); }
    void OnApplicationPause(bool paused) override { Write(paused ? "Pause on" : "Pause off"); }
    void OnApplicationQuit() override { Write("Quit"); }
    void OnScreenChange() override { Write("Screen"); }

private:
    void Write(const std::string& call) {
        if (journal) journal->push_back(label + " " + call);
    }
};

// Adds the recorder as a build of its own, so that its Awake already writes to the journal.
inline Recorder& AddRecorder(GameObject& object, std::vector<std::string>& journal, std::string label) {
    Recorder* recorder = nullptr;
    object.scene().Build([&] {
        recorder = &object.AddComponent<Recorder>();
        recorder->journal = &journal;
        recorder->label = std::move(label);
    });
    return *recorder;
}

}  // namespace engine::testing

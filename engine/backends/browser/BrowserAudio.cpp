#include "engine/backends/browser/BrowserAudio.h"

#include "engine/backends/browser/BrowserPage.h"

namespace engine {

void BrowserAudio::PlayOneShot(const AudioClip& clip, float volume) {
    if (clip.file().empty()) return;
    farm_page_play_sound(clip.file().c_str(), volume);
}

}  // namespace engine

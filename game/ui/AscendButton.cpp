#include "game/ui/AscendButton.h"

#include "engine/ui/Image.h"
#include "game/core/ActionRegistry.h"
#include "game/progress/AscensionManager.h"
#include "game/progress/Flag.h"
#include "game/progress/FlagHandle.h"
#include "game/sound/AudioManager.h"
#include "game/ui/InterfaceShared.h"
#include "game/ui/Notice.h"

void AscendButton::Awake() {
    image = GetComponent<engine::Image>();
    watchedFlag = FlagHandle(unlockFlagID).Get();
    if (watchedFlag) watchedFlag->AddCallBack({this, &AscendButton::UpdateFlag});
    Paint();
}

void AscendButton::UpdateFlag(const engine::BigInteger&) {
    Paint();
}

void AscendButton::Paint() {
    if (!image) return;
    image->color = AscensionManager::IsOffered(unlockFlagID) ? InterfaceShared::white : InterfaceShared::grey;
}

void AscendButton::OnClick() {
    if (AscensionManager::IsOffered(unlockFlagID)) {
        ActionRegistry::Run(ascend, &gameObject());
        return;
    }
    AudioManager::Play(AudioManager::refusalSound);
    if (Notice* notice = Notice::instance()) notice->Show(lockedNotice);
}

void AscendButton::OnDestroy() {
    if (watchedFlag) watchedFlag->RemoveCallBack({this, &AscendButton::UpdateFlag});
}

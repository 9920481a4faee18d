#pragma once

// What the settings popup's save buttons tell the player, in the words of the page's own popup for the save.
// Files are named without their folder, which the settings popup shows: a long path would not wrap.
namespace save_transfer_texts {

inline constexpr char copied[] = "The save is copied: keep it somewhere safe.";
inline constexpr char notCopied[] = "The save could not be copied: the clipboard took no text.";
inline constexpr char exported[] = "The save is exported as {} in the data folder: keep it somewhere safe.";
inline constexpr char notExported[] = "The save was not exported: {}.";
inline constexpr char imported[] = "The save is imported: your farm plays on from it.";
inline constexpr char notImported[] = "This save was not imported, and your farm is as it was: {}.";
inline constexpr char startedOver[] =
    "A new farm has started. The farm before it is kept as {} in the data folder.";
inline constexpr char startedOverWithoutSave[] = "A new farm has started.";
inline constexpr char notStartedOver[] = "No new farm was started, and your farm is as it was: {}.";

}  // namespace save_transfer_texts

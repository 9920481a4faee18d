/*
 * Pins down how a CallbackList adds, finds, removes and runs its handlers. A handler is identified
 * by its owner together with a method or a key, so a freshly built callback can find or remove one
 * added earlier. The listeners write their names into a shared list, from which the tests read who
 * was called and in what order. Invoke works through the handlers present when it began, even if
 * one of them removes others.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/CallbackList.h"

namespace engine {
namespace {

struct Listener {
    std::vector<std::string>* heard;
    std::string name;
    // Must be set before RemoveSelf or RemoveOther runs; the other methods do not use it.
    CallbackList<>* list = nullptr;
    Listener* other = nullptr;

    void OnSaved() { heard->push_back(name); }
    void OnAmount(int amount) { heard->push_back(name + " " + std::to_string(amount)); }
    void RemoveSelf() {
        heard->push_back(name);
        list->Remove({this, &Listener::RemoveSelf});
    }
    // Takes out the other listener's OnSaved, so it has an effect only if other was added with
    // that method.
    void RemoveOther() {
        heard->push_back(name);
        list->Remove({other, &Listener::OnSaved});
    }
};

TEST(CallbackList, AHandlerIsAddedOncePerOwnerAndMethod) {
    std::vector<std::string> heard;
    Listener a{&heard, "a"};
    Listener b{&heard, "b"};
    CallbackList<> list;
    EXPECT_TRUE(list.Add({&a, &Listener::OnSaved}));
    EXPECT_FALSE(list.Add({&a, &Listener::OnSaved}));
    EXPECT_TRUE(list.Add({&b, &Listener::OnSaved}));
    list.Invoke();
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(list.Count(), 2);
}

TEST(CallbackList, AFreshlyMadeHandlerRemovesTheOneAddedEarlier) {
    std::vector<std::string> heard;
    Listener a{&heard, "a"};
    CallbackList<int> list;
    list.Add({&a, &Listener::OnAmount});
    list.Remove(Callback<int>(&a, &Listener::OnAmount));
    list.Remove(Callback<int>(&a, &Listener::OnAmount));  // not there: nothing happens
    list.Invoke(5);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(list.IsEmpty());
}

TEST(CallbackList, HandlersDifferByOwnerAndByMethod) {
    std::vector<std::string> heard;
    Listener a{&heard, "a"};
    Listener b{&heard, "b"};
    CallbackList<> list;
    list.Add({&a, &Listener::OnSaved});
    EXPECT_FALSE(list.Contains({&b, &Listener::OnSaved}));
    EXPECT_FALSE(list.Contains({&a, &Listener::RemoveSelf}));
}

TEST(CallbackList, OneArgumentReachesEveryHandlerAndAnEmptyListDoesNothing) {
    std::vector<std::string> heard;
    Listener a{&heard, "a"};
    CallbackList<int> list;
    list.Invoke(1);
    list.Add({&a, &Listener::OnAmount});
    list.Invoke(1000);
    EXPECT_EQ(heard, (std::vector<std::string>{"a 1000"}));
}

TEST(CallbackList, AHandlerMayRemoveItselfOrOthersWhileTheListRuns) {
    std::vector<std::string> heard;
    CallbackList<> list;
    Listener self{&heard, "self", &list};
    Listener remover{&heard, "remover", &list};
    Listener removed{&heard, "removed", &list};
    remover.other = &removed;
    list.Add({&self, &Listener::RemoveSelf});
    list.Add({&remover, &Listener::RemoveOther});
    list.Add({&removed, &Listener::OnSaved});
    list.Invoke();
    // The running invocation keeps the handlers it began with; the removals count from the next one.
    EXPECT_EQ(heard, (std::vector<std::string>{"self", "remover", "removed"}));
    heard.clear();
    list.Invoke();
    // The remover runs again and asks for a handler that is already gone, which does nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"remover"}));
}

TEST(CallbackList, KeyedHandlersAreIdentifiedByOwnerAndKey) {
    int calls = 0;
    int owner = 0;
    CallbackList<> list;
    list.Add(Callback<>::Keyed(&owner, 1, [&] { ++calls; }));
    // Refused because owner and key match, although the function differs. Had it been added, the
    // count below would be 102 instead of 2.
    EXPECT_FALSE(list.Add(Callback<>::Keyed(&owner, 1, [&] { calls += 100; })));
    list.Add(Callback<>::Keyed(&owner, 2, [&] { ++calls; }));
    list.Invoke();
    EXPECT_EQ(calls, 2);
    // The empty function does not matter: owner and key alone pick the handler to remove.
    list.Remove(Callback<>::Keyed(&owner, 1, [] {}));
    EXPECT_EQ(list.Count(), 1);
}

}  // namespace
}  // namespace engine

/*
 * Sends calls from the test thread into a Service, whose NativeThread passes them on to a listener
 * proxy, then tests NativeThread on its own, the registry under concurrent use and the
 * asynchronous side of LocalWebRequest. Where a test must know that earlier tasks have run, it
 * posts one more that sets a promise and waits for that, which relies on tasks running in posting
 * order. Data that callbacks collect sits behind a mutex or in an atomic.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/native/local_web_request.h"
#include "engine/native/native_class_registry.h"
#include "engine/native/native_object.h"
#include "engine/native/native_proxy.h"
#include "engine/native/native_thread.h"
#include "test_files.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr const char* kService = "test.native.Service";

// A native service that answers on its own thread through the listener proxy it was given.
class Service : public NativeInstance {
public:
    Service() : NativeInstance(kService), thread_("test-service") {
        Bind("setListener", [this](NativeProxyPtr listener) {
            std::lock_guard lock(mutex_);
            listener_ = std::move(listener);
        });
        Bind("ping", [this](int32_t n) { return Send("onPing", {n}); });
        Bind("send", [this](std::string method) { return Send(method, {}); });
        // The array is built while the lock is held, so the caller gets a snapshot that later
        // failures on the worker thread do not change.
        Bind("errors", [this] {
            std::lock_guard lock(mutex_);
            return ToNativeArray(errors_);
        });
    }

private:
    // Hands a message to the current listener on thread_ and returns at once. False means that no
    // listener is set; true does not mean that the message has been delivered, and a failure in
    // the listener shows up later in errors_.
    bool Send(std::string method, NativeArgs args) {
        NativeProxyPtr listener;
        {
            // The lock covers only the copy of the pointer. Invoke later runs without it, so a
            // listener may call back into the service without blocking on mutex_.
            std::lock_guard lock(mutex_);
            listener = listener_;
        }
        if (!listener) return false;
        // The task owns its copy of the listener. A later setListener therefore does not redirect
        // messages already posted, and the old proxy lives until they are done.
        thread_.Post([this, listener, method = std::move(method), args = std::move(args)] {
            try {
                listener->Invoke(method, args);
            } catch (const NativeError& error) {
                std::lock_guard lock(mutex_);
                errors_.push_back(error.what());
            }
        });
        return true;
    }

    // Guards listener_ and errors_: the worker thread appends errors while other threads may be
    // reading them.
    std::mutex mutex_;
    NativeProxyPtr listener_;
    std::vector<std::string> errors_;
    // Last: joined first on destruction, while the state its tasks use still exists.
    NativeThread thread_;
};

class NativeThreadsTest : public ::testing::Test {
protected:
    void SetUp() override {
        NativeClassRegistry::Register(
            NativeClass(kService).Constructor([] { return std::make_shared<Service>(); }));
    }
    void TearDown() override { NativeClassRegistry::Unregister(kService); }
};

TEST_F(NativeThreadsTest, ProxyRunsOnTheNativeThreadWhileTheMainThreadCalls) {
    struct Seen {
        std::mutex mutex;
        std::vector<int32_t> values;
        std::vector<std::thread::id> threads;
    } seen;
    // Declared before service, like seen, and so destroyed after it: the service joins its thread
    // while the references held by the callbacks are still valid.
    std::promise<void> done;
    auto listener = std::make_shared<NativeProxy>("test.Listener");
    listener->Bind("onPing", [&](int32_t n) {
        std::lock_guard lock(seen.mutex);
        seen.values.push_back(n);
        seen.threads.push_back(std::this_thread::get_id());
    });
    listener->Bind("onDone", [&] { done.set_value(); });

    NativeObject service = NativeObject::Create(kService);
    service.Call("setListener", {listener});
    constexpr int32_t kPings = 500;
    for (int32_t i = 0; i < kPings; ++i) {
        ASSERT_TRUE(service.Call<bool>("ping", i));
        // Main-thread calls interleave with the deliveries.
        EXPECT_TRUE(service.Call<NativeArray>("errors").empty());
    }
    // Queued behind the 500 pings on the same thread, so once onDone has run the pings have been
    // delivered too.
    service.Call("send", {"onDone"});
    done.get_future().wait();

    std::lock_guard lock(seen.mutex);
    ASSERT_EQ(seen.values.size(), size_t(kPings));
    // One worker thread takes the messages in posting order, so ping i must sit at index i.
    for (int32_t i = 0; i < kPings; ++i) EXPECT_EQ(seen.values[i], i);
    for (auto id : seen.threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, seen.threads.front());
    }
}

TEST_F(NativeThreadsTest, ProxyKeptByTheNativeSideOutlivesItsCreator) {
    auto hits = std::make_shared<std::atomic<int>>(0);
    std::weak_ptr<NativeProxy> weak;
    NativeObject service = NativeObject::Create(kService);
    {
        // The game-side owner of the proxy goes away right after registering it.
        struct GameListener {
            NativeProxyPtr proxy = std::make_shared<NativeProxy>("test.Listener");
        } owner;
        // The counter is captured by value because the handler goes on living inside the service
        // after this block ends.
        owner.proxy->Bind("onPing", [hits](int32_t) { hits->fetch_add(1); });
        // A weak pointer watches the proxy without keeping it alive; once owner is gone, only the
        // service can.
        weak = owner.proxy;
        service.Call("setListener", {owner.proxy});
    }
    ASSERT_FALSE(weak.expired());
    std::promise<void> delivered;
    auto done = std::make_shared<NativeProxy>("test.Done");
    done->Bind("onDone", [&] { delivered.set_value(); });
    service.Call<bool>("ping", 1);
    service.Call<bool>("ping", 2);
    service.Call("setListener", {done});
    // This goes to the new listener, but through the same queue, so the two pings for the old one
    // run first.
    service.Call("send", {"onDone"});
    delivered.get_future().wait();
    // Both pings reached the first proxy, even if the worker got to them only after the listener
    // had been replaced.
    EXPECT_EQ(hits->load(), 2);
    // Replaced and delivered: the native side let go of the first proxy.
    EXPECT_TRUE(weak.expired());
}

TEST_F(NativeThreadsTest, UnknownProxyMethodFailsOnTheNativeSideOnly) {
    NativeObject service = NativeObject::Create(kService);
    std::promise<void> delivered;
    auto listener = std::make_shared<NativeProxy>("test.Listener");
    listener->Bind("onDone", [&] { delivered.set_value(); });
    service.Call("setListener", {listener});
    // The call itself succeeds, since the name is looked up only when Invoke runs on the worker
    // thread. The next message shows that the worker survived the error.
    service.Call("send", {"onMissing"});
    service.Call("send", {"onDone"});
    delivered.get_future().wait();
    NativeArray errors = service.Call<NativeArray>("errors");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].AsString(), "test.Listener.onMissing: no such method");
}

TEST(NativeThreadTest, DelayedPostsRunInDueOrderAndNeverEarly) {
    std::mutex mutex;
    std::vector<int> order;
    bool early = false;
    std::promise<void> finished;
    {
        // The inner block ends the thread before order and early are read below without the lock.
        NativeThread thread("test-delays");
        // One base for all due times keeps them comparable; taking the current time for each post
        // would pull apart the two that must be equal.
        auto base = NativeThread::Clock::now();
        auto record = [&](int id, NativeThread::Clock::time_point due) {
            // id and due are copied because they are parameters of the outer lambda and are gone
            // by the time the task runs.
            return [&, id, due] {
                std::lock_guard lock(mutex);
                early = early || NativeThread::Clock::now() < due;
                order.push_back(id);
            };
        };
        // Posted out of order; 3 and 4 share a due time and keep their posting order.
        const std::pair<int, std::chrono::milliseconds> posts[] = {
            {5, 60ms}, {2, 20ms}, {3, 40ms}, {4, 40ms}, {1, 0ms}};
        for (auto [id, delay] : posts) thread.PostAt(base + delay, record(id, base + delay));
        // Shares the 60 ms due time of task 5 but is posted after it, so it runs last and marks
        // the end.
        thread.PostAt(base + 60ms, [&] { finished.set_value(); });
        finished.get_future().wait();
    }
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_FALSE(early);
}

TEST(NativeThreadTest, RunsTasksOnItsOwnThread) {
    NativeThread thread("test-current");
    EXPECT_FALSE(thread.IsCurrent());
    std::promise<bool> inside;
    thread.Post([&] { inside.set_value(thread.IsCurrent()); });
    EXPECT_TRUE(inside.get_future().get());
    EXPECT_EQ(thread.Name(), "test-current");
}

TEST(NativeThreadTest, StopDropsPendingWorkAndRefusesMore) {
    auto ran = std::make_shared<std::atomic<int>>(0);
    std::promise<void> started;
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    NativeThread thread("test-stop");
    // Keeps the thread busy until release is set, so the tasks posted next are certainly still
    // pending when Stop begins.
    thread.Post([&, released] {
        started.set_value();
        released.wait();
        ran->fetch_add(1);
    });
    thread.Post([ran] { ran->fetch_add(1); });
    thread.PostDelayed(1h, [ran] { ran->fetch_add(1); });
    // Without this wait Stop could begin before the first task had started and drop it as well.
    started.get_future().wait();
    // Stop runs on a thread of its own, so this one stays free to release the blocked task even if
    // Stop waits for it.
    std::thread stopper([&] { thread.Stop(); });
    // Stop refuses new work as soon as it has begun; the running task is still blocked.
    while (thread.Post([ran] { ran->fetch_add(100); })) std::this_thread::yield();
    release.set_value();
    stopper.join();
    // Only the task that was already running counts. A 2 would mean that the queued task ran too,
    // and 100 or more that one posted during the loop did.
    EXPECT_EQ(ran->load(), 1);
    EXPECT_FALSE(thread.PostDelayed(1ms, [] {}));
}

TEST(NativeThreadTest, ThrowingTaskIsLoggedAndTheThreadGoesOn) {
    // Created before the thread so that it is already capturing when the task throws.
    LogCapture log;
    std::promise<void> after;
    {
        NativeThread thread("test-throw");
        thread.Post([] { throw std::runtime_error("callback broke"); });
        thread.Post([&] { after.set_value(); });
        after.get_future().wait();
    }
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "native thread 'test-throw': task failed: callback broke"));
}

TEST(NativeThreadTest, RegistryIsSafeUnderConcurrentUse) {
    constexpr int kThreads = 4;
    std::vector<std::thread> threads;
    std::atomic<int> created = 0;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &created] {
            // Each thread uses its own class name, so no other thread can register it between
            // Unregister and the Create that must throw. What they contend for is the registry
            // itself.
            std::string name = "test.native.Concurrent" + std::to_string(t);
            for (int i = 0; i < 200; ++i) {
                NativeClassRegistry::Register(NativeClass(name).Constructor(
                    [name] { return std::make_shared<NativeInstance>(name); }));
                if (NativeObject::Create(name).ClassName() == name) created.fetch_add(1);
                EXPECT_TRUE(NativeClassRegistry::Unregister(name));
                EXPECT_THROW(NativeObject::Create(name), NativeError);
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(created.load(), kThreads * 200);
}

TEST(LocalWebRequestAsyncTest, CompletesOnAnotherThreadWithTheBytes) {
    TempFolder folder;
    auto file = folder.Write("async.txt", "payload");
    LocalWebRequest request("file://" + file.string());
    std::promise<std::pair<std::string, std::thread::id>> completed;
    EXPECT_FALSE(request.IsDone());
    ASSERT_TRUE(request.Send([&](const LocalWebResponse& response) {
        completed.set_value({response.data, std::this_thread::get_id()});
    }));
    // A request can be sent once; a second Send is refused.
    EXPECT_FALSE(request.Send());
    auto [data, thread] = completed.get_future().get();
    EXPECT_EQ(data, "payload");
    EXPECT_NE(thread, std::this_thread::get_id());
    const LocalWebResponse& response = request.Wait();
    EXPECT_TRUE(request.IsDone());
    EXPECT_TRUE(response.ok);
    EXPECT_EQ(response.data, "payload");
}

TEST(LocalWebRequestAsyncTest, FailuresArriveThroughTheSamePath) {
    LocalWebRequest refused("http://example.com/x");
    // Without a callback the outcome is still available from Wait, and asking twice gives the same
    // failure.
    refused.Send();
    EXPECT_FALSE(refused.Wait().ok);
    EXPECT_NE(refused.Wait().error.find("unsupported scheme"), std::string::npos);

    LocalWebRequest unsent("file:///tmp/x");
    // Wait on a request that was never sent returns an error instead of blocking forever.
    EXPECT_FALSE(unsent.Wait().ok);
    EXPECT_NE(unsent.Wait().error.find("not sent"), std::string::npos);
}

TEST(LocalWebRequestAsyncTest, DestroyingARequestWaitsForItsCompletion) {
    TempFolder folder;
    auto file = folder.Write("a.txt", "x");
    auto calls = std::make_shared<std::atomic<int>>(0);
    {
        LocalWebRequest request("file://" + file.string());
        // The sleep makes it likely that the block ends while the callback is still running. The
        // count is 1 only if the destructor waits for it.
        request.Send([calls](const LocalWebResponse& response) {
            std::this_thread::sleep_for(20ms);
            if (response.ok) calls->fetch_add(1);
        });
    }
    EXPECT_EQ(calls->load(), 1);
}

}  // namespace
}  // namespace engine

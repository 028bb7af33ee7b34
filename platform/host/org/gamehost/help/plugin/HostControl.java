// The stand-in host's state and its test controls: the record of every call
// to the bridge, the answers the bridge gives, and the answer threads.
package org.gamehost.help.plugin;

import java.util.ArrayList;
import java.util.HashMap;
import java.util.HashSet;
import java.util.List;
import java.util.Map;
import java.util.Set;

import org.gamehost.cpp.AppActivity;

public final class HostControl {
    private HostControl() {}

    private static final class Call {
        final String name;
        final String[] args;

        Call(String name, String[] args) {
            this.name = name;
            this.args = args;
        }
    }

    private static final List<Call> calls = new ArrayList<>();
    private static final Map<String, Long> longAnswers = new HashMap<>();
    private static final Map<String, String> textAnswers = new HashMap<>();
    private static final Set<String> missing = new HashSet<>();
    private static final List<Thread> answerThreads = new ArrayList<>();
    private static long delayMillis = 300;
    private static boolean purchaseFails = false;
    private static boolean purchaseSilent = false;
    private static String purchaseAnswer = null;
    private static String videoAnswer = "VIDEO_PLAY_SUCC";
    private static String userId = "";
    private static String versionName = "1.001.5066";
    private static String serverProgress = "";
    private static boolean echo = true;

    // ---- used by the bridge -------------------------------------------------

    // Records a call, or throws as a host without this method would fail.
    static synchronized void record(String name, Object... args) {
        if (missing.contains(name)) {
            throw new NoSuchMethodError(name);
        }
        String[] texts = new String[args.length];
        for (int i = 0; i < args.length; i++) {
            texts[i] = String.valueOf(args[i]);
        }
        calls.add(new Call(name, texts));
        if (echo) {
            System.err.println("[host] " + name);
        }
    }

    static synchronized Long longAnswer(String name) {
        return longAnswers.get(name);
    }

    static synchronized boolean hasTextAnswer(String name) {
        return textAnswers.containsKey(name);
    }

    static synchronized String textAnswer(String name) {
        return textAnswers.get(name);
    }

    static synchronized String userId() {
        return userId;
    }

    static synchronized void setUserIdFromHost(String id) {
        userId = id;
    }

    static synchronized String versionName() {
        return versionName;
    }

    static synchronized String serverProgress() {
        return serverProgress;
    }

    static synchronized void storeServerProgress(String progress) {
        serverProgress = progress;
    }

    // The store answers on a thread of its own after a short delay.
    static void answerPurchase(final String productId) {
        final boolean fails;
        final String answer;
        synchronized (HostControl.class) {
            if (purchaseSilent) {
                return;
            }
            fails = purchaseFails;
            answer = purchaseAnswer != null ? purchaseAnswer : productId;
        }
        answerLater(() -> {
            if (fails) {
                AppActivity.buyItemFail();
            } else {
                AppActivity.buyItemOk(answer);
            }
        });
    }

    static void answerVideo() {
        final String answer;
        synchronized (HostControl.class) {
            answer = videoAnswer;
        }
        answerLater(() -> AppActivity.buyItemOk(answer));
    }

    private static void answerLater(final Runnable answer) {
        final long delay;
        synchronized (HostControl.class) {
            delay = delayMillis;
        }
        Thread t = new Thread(() -> {
            try {
                if (delay > 0) {
                    Thread.sleep(delay);
                }
                answer.run();
            } catch (Throwable e) {
                System.err.println("[host] answer failed: " + e);
            }
        }, "host-answer");
        t.setDaemon(true);
        synchronized (HostControl.class) {
            answerThreads.add(t);
        }
        t.start();
    }

    // ---- test controls --------------------------------------------------------

    public static void reset() {
        awaitIdle();
        synchronized (HostControl.class) {
            calls.clear();
            longAnswers.clear();
            textAnswers.clear();
            missing.clear();
            delayMillis = 300;
            purchaseFails = false;
            purchaseSilent = false;
            purchaseAnswer = null;
            videoAnswer = "VIDEO_PLAY_SUCC";
            userId = "";
            versionName = "1.001.5066";
            serverProgress = "";
        }
    }

    // Whether each call is also printed, as a phone's log would show it.
    public static synchronized void setEcho(long on) {
        echo = on != 0;
    }

    public static synchronized long callCount() {
        return calls.size();
    }

    public static synchronized String callName(long index) {
        return calls.get((int) index).name;
    }

    public static synchronized long callArgCount(long index) {
        return calls.get((int) index).args.length;
    }

    public static synchronized String callArg(long index, long arg) {
        return calls.get((int) index).args[(int) arg];
    }

    // Every "()J" and "(Ljava/lang/String;J)J" method answers this value.
    public static synchronized void setLong(String method, long value) {
        longAnswers.put(method, value);
    }

    // Every String method answers this text (null included).
    public static synchronized void setText(String method, String value) {
        textAnswers.put(method, value);
    }

    public static synchronized void setMissing(String method, long isMissing) {
        if (isMissing != 0) {
            missing.add(method);
        } else {
            missing.remove(method);
        }
    }

    public static synchronized void setDelayMillis(long millis) {
        delayMillis = millis;
    }

    public static synchronized void setPurchaseFails(long fails) {
        purchaseFails = fails != 0;
    }

    // A store that takes the request and never answers it.
    public static synchronized void setPurchaseSilent(long silent) {
        purchaseSilent = silent != 0;
    }

    // The text of a successful purchase; null answers the product id.
    public static synchronized void setPurchaseAnswer(String answer) {
        purchaseAnswer = answer;
    }

    public static synchronized void setVideoAnswer(String answer) {
        videoAnswer = answer;
    }

    public static synchronized void setUserId(String id) {
        userId = id;
    }

    public static synchronized void setVersionName(String name) {
        versionName = name;
    }

    public static synchronized void setServerProgress(String progress) {
        serverProgress = progress;
    }

    // Waits until every answer thread started so far has delivered its answer.
    public static void awaitIdle() {
        while (true) {
            Thread t;
            synchronized (HostControl.class) {
                if (answerThreads.isEmpty()) {
                    return;
                }
                t = answerThreads.remove(0);
            }
            try {
                t.join();
            } catch (InterruptedException e) {
                Thread.currentThread().interrupt();
                return;
            }
        }
    }
}

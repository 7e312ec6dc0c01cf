package org.virelanta;

import java.util.concurrent.Semaphore;

/** Arguments: what to do, the library, the asset folder and the data folder. */
public final class TestHost {
    /** Released by each call that arrives. */
    static final Semaphore calls = new Semaphore(0);
    static Runnable duringCall = () -> {};

    static native void callEverything(String assetFolder, String dataFolder);

    static void arrived(String method) {
        System.out.println(method);
        calls.release();
        duringCall.run();
    }

    public static void main(String[] args) {
        System.load(args[1]);
        switch (args[0]) {
            case "call-everything" -> {
                callEverything(args[2], args[3]);
                return;
            }
            case "exit-while-playing" -> new Thread(TestHost::watchVideosThenExit).start();
            case "exit-while-game-waits" -> duringCall = () -> runAndWait(AppActivity::callBackOnKeyBack);
            case "exit-on-game-thread" -> duringCall = AppActivity::callBackOnKeyBack;
            default -> throw new IllegalArgumentException(args[0]);
        }
        GameLoop.play(args[2], args[3]);
        System.err.println("the game's loop ended first");
        runAndWait(() -> new Semaphore(0).acquireUninterruptibly());
    }

    /** Exits while frames are running and a third thread keeps flushing the save. */
    private static void watchVideosThenExit() {
        calls.acquireUninterruptibly(2);
        AppActivity.callScaleMyView();
        for (int video = 0; video < 300; ++video) AppActivity.callSetRewardedVideoCompleted();
        new Thread(() -> {
            while (true) AppActivity.callSetRewardedVideoCompleted();
        }).start();
        AppActivity.callSetRewardedVideoCompleted();
        AppActivity.callBackOnKeyBack();
    }

    private static void runAndWait(Runnable work) {
        Thread other = new Thread(work);
        other.start();
        try {
            other.join();
        } catch (InterruptedException error) {
            throw new IllegalStateException(error);
        }
    }
}

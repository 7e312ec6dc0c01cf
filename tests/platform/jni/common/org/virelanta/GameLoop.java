package org.virelanta;

public final class GameLoop {
    public static native void play(String assetFolder, String dataFolder);
}

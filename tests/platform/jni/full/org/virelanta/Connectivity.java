package org.virelanta;

public final class Connectivity {
    public static boolean isConnectedToInternet() { return true; }
}

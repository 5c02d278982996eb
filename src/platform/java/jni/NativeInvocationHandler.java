// Hands the calls of a java.lang.reflect.Proxy to the native handler it was
// made for (JniJavaBridge::NewProxy). Object's own methods answer for the
// proxy itself, so a proxy can live in Java collections and be removed from
// them again.
package com.zorvik.engine;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;

public final class NativeInvocationHandler implements InvocationHandler {
    private final long handle;

    public NativeInvocationHandler(long handle) {
        this.handle = handle;
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        String name = method.getName();
        if (method.getDeclaringClass() == Object.class) {
            if (name.equals("equals")) {
                return proxy == args[0];
            }
            if (name.equals("hashCode")) {
                return System.identityHashCode(proxy);
            }
            return "NativeProxy@" + Long.toHexString(handle);
        }
        return invokeNative(handle, name, args == null ? new Object[0] : args);
    }

    private static native Object invokeNative(long handle, String method, Object[] args);
}

"""An update service on 127.0.0.1 that stalls every request, for the runs that
show a stalled service does not hold AutoCAD. It accepts each connection and
reads what comes; then, by its kind:
  never-answers   it says nothing;
  drip-headers    it sends the status line of an answer and then its header
                  lines one byte a second, never the blank line that ends them.
It holds each connection until the client gives it up or the service stops,
and records when each request came and when its connection was given up."""
import select
import socket
import threading
import time

KINDS = ("never-answers", "drip-headers")
STATUS_LINE = b"HTTP/1.1 200 OK\r\n"
DRIPPED = b"X-Drip: 0\r\n"
DRIP_SECONDS = 1.0


class Connection:
    def __init__(self, sock):
        self.sock = sock
        self.accepted = time.monotonic()
        self.requested = None  # when the first bytes of the request came
        self.given_up = None
        self.dripped = 0
        self.next_drip = None


class StallingService:
    def __init__(self, kind):
        if kind not in KINDS:
            raise ValueError("unknown service kind " + kind)
        self.kind = kind
        self.listener = socket.socket(socket.AF_INET, socket.SOCK_STREAM)
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(16)
        self.address = "http://127.0.0.1:%d" % self.listener.getsockname()[1]
        self.connections = []
        self._open = {}  # socket -> Connection
        self._stop = threading.Event()
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()

    def _give_up(self, conn, when):
        conn.given_up = when
        self._open.pop(conn.sock, None)
        conn.sock.close()

    def _run(self):
        while not self._stop.is_set():
            readable, _, _ = select.select([self.listener] + list(self._open), [], [], 0.1)
            now = time.monotonic()
            for s in readable:
                if s is self.listener:
                    client, _ = self.listener.accept()
                    conn = Connection(client)
                    self.connections.append(conn)
                    self._open[client] = conn
                    continue
                conn = self._open[s]
                try:
                    data = s.recv(65536)
                except OSError:
                    data = b""
                if not data:  # the client gave the connection up
                    self._give_up(conn, now)
                elif conn.requested is None:
                    conn.requested = now
                    if self.kind == "drip-headers":
                        self._send(conn, STATUS_LINE, now)
                        conn.next_drip = now + DRIP_SECONDS
            for conn in list(self._open.values()):
                if conn.next_drip is not None and now >= conn.next_drip:
                    self._send(conn, DRIPPED[conn.dripped % len(DRIPPED):][:1], now)
                    conn.dripped += 1
                    conn.next_drip = now + DRIP_SECONDS

    def _send(self, conn, data, now):
        try:
            conn.sock.sendall(data)
        except OSError:
            self._give_up(conn, now)

    def stop(self):
        """Stops the service; connections still open count as held until now."""
        self._stop.set()
        self._thread.join()
        now = time.monotonic()
        for conn in list(self._open.values()):
            self._give_up(conn, now)
        self.listener.close()

    def held_seconds(self):
        return [conn.given_up - conn.accepted for conn in self.connections]

    def first_request(self):
        times = [conn.requested for conn in self.connections if conn.requested is not None]
        return min(times) if times else None

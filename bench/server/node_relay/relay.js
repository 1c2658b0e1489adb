// The yardstick for relay_load.cpp: the least that a relay with our frames can do on Node's `ws`. It has no accounts,
// heartbeats or limits, and takes the name of a room for a ticket. Whoever comes first is the host.

import { WebSocketServer } from "ws";

const [Packet, Attach, Ready] = [0, 2, 3];
const HeaderSize = 5;
const rooms = new Map();

const server = new WebSocketServer({ host: "127.0.0.1", port: 0, perMessageDeflate: false });
server.on("listening", () => console.log(`port ${server.address().port}`));
server.on("connection", (socket) => {
  let members, peer;
  socket.on("error", () => {});
  socket.on("message", (frame) => {
    if (frame[0] === Packet) {
      const reader = members[peer === 0 ? frame.readUInt32BE(1) : 0];
      frame.writeUInt32BE(peer, 1);
      reader.send(frame);
    } else if (frame[0] === Attach) {
      const room = frame.toString("utf8", HeaderSize);
      if (!rooms.has(room)) rooms.set(room, []);
      members = rooms.get(room);
      peer = members.push(socket) - 1;
      socket.send(Buffer.from([Ready, 0, 0, 0, 0]));
    }
  });
});
